/*
 * Appends JSON records to a file of limited size, one a line. Append() turns a record into text,
 * and Write() makes room before adding it: a file already over the limit is moved aside, while one
 * that the new line would push over loses its older half. Errors come back as codes to Append(),
 * which logs them.
 */
#include "Sdk/JsonLinesFile.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/Files.h"

namespace fs = std::filesystem;

namespace Sdk {

JsonLinesFile::JsonLinesFile(std::string_view name, std::size_t maxBytes)
    : path_(Application::Settings().dataDir / name), maxBytes_(maxBytes) {
  Files::RemoveDrafts(path_);
}

void JsonLinesFile::Append(const nlohmann::json& record) {
  // Invalid UTF-8 is replaced instead of throwing, and line breaks inside strings are escaped, so
  // a record stays on one line.
  const auto error = Write(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
  if (error && !failing_) Log::Error("[JsonLinesFile] Could not add to {}: {}", path_.string(), error.message());
  failing_ = static_cast<bool>(error);
}

std::error_code JsonLinesFile::Write(const std::string& line) {
  // With a limit of 100, a trim keeps at most 49 bytes, so a line of 50 still fits.
  if (line.size() > maxBytes_ / 2) return std::make_error_code(std::errc::message_size);

  std::error_code error;
  const std::uintmax_t size = fs::file_size(path_, error);
  if (!error && size > maxBytes_) {
    if (const auto refusal = SetAside()) return refusal;
  } else if (!error && size + line.size() > maxBytes_) {
    if (const auto refusal = DropOlderHalf()) return refusal;
  }
  return Files::Append(path_, line);
}

std::error_code JsonLinesFile::DropOlderHalf() const {
  const auto text = Files::Read(path_, maxBytes_);
  if (!text) return std::make_error_code(std::errc::io_error);
  // Cutting after the first newline in the newer half keeps a partial record from leading the
  // file.
  const auto cut = text->find('\n', text->size() - std::min(text->size(), maxBytes_ / 2));
  return Files::Replace(path_, cut == text->npos ? "" : text->substr(cut + 1), Files::Sync::No);
}

// Only a move that succeeds is told here; a refusal is told as any other.
std::error_code JsonLinesFile::SetAside() const {
  std::error_code error;
  const fs::path aside = Files::SetAside(path_, error);
  if (!error)
    Log::Error("[JsonLinesFile] {} is over {} bytes and is kept as {}", path_.string(), maxBytes_, aside.string());
  return error;
}

}  // namespace Sdk
