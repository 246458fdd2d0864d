// Runs a fuzz target over files and folders of inputs, for builds without libFuzzer: the tests replay the kept ones.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "Fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (const fs::path given : std::span(argv + 1, argc - 1)) {
    if (!fs::is_directory(given)) inputs.push_back(given);
    if (fs::is_directory(given)) std::ranges::copy(fs::directory_iterator(given), std::back_inserter(inputs));
  }
  // A folder lists its entries in no promised order, so sorting makes every replay run the same
  // way.
  std::ranges::sort(inputs);
  // An empty folder counts as a failure, or a run that tested nothing would pass.
  if (inputs.empty()) {
    std::cerr << "No inputs to replay\n";
    return EXIT_FAILURE;
  }

  for (const fs::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // The buffer iterators leave the stream's flags alone, so what shows here is a failed open. An
    // empty file opens well and is replayed as zero bytes.
    if (!file && !file.eof()) {
      std::cerr << "Cannot read " << input << '\n';
      return EXIT_FAILURE;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "Replayed " << inputs.size() << " inputs\n";
}
