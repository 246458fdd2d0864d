#include "Sdk/JsonLinesFile.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace Sdk {

JsonLinesFile::JsonLinesFile(std::string_view name, std::size_t maxBytes)
    : path_(Application::Settings().dataDir / name), maxBytes_(maxBytes) {}

void JsonLinesFile::Append(const nlohmann::json& record) {
  const auto error = Write(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  if (error && !failing_) Log::Error("[JsonLinesFile] Could not add to {}: {}", path_.string(), error.message());
  failing_ = static_cast<bool>(error);
}

std::error_code JsonLinesFile::Write(const std::string& line) const {
  if (line.size() > maxBytes_ / 2) return std::make_error_code(std::errc::message_size);

  std::error_code error;
  fs::create_directories(path_.parent_path(), error);
  std::uintmax_t size = fs::file_size(path_, error);
  if (error) size = 0;
  if (size + line.size() > maxBytes_) {
    if (const auto refusal = DropOlderHalf()) return refusal;
    size = fs::file_size(path_, error);
  }

  if (std::ofstream(path_, std::ios::app | std::ios::binary) << line << std::flush) return {};
  const std::error_code refusal(errno != 0 ? errno : EIO, std::generic_category());
  fs::resize_file(path_, size, error);  // half a line would spoil the next record too
  return refusal;
}

std::error_code JsonLinesFile::DropOlderHalf() const {
  const auto text = Files::Read(path_);
  if (!text) return std::make_error_code(std::errc::io_error);
  const auto cut = text->find('\n', text->size() - std::min(text->size(), maxBytes_ / 2));
  return Files::Replace(path_, cut == text->npos ? "" : text->substr(cut + 1));
}

}  // namespace Sdk
