// Reads the numbers of a remote settings record. A record is taken whole or not at all: one member of the wrong kind
// spoils it, and the caller keeps its defaults.
#pragma once

#include <string_view>

#include "Engine/Storage/JsonValue.h"

namespace Orvane::Monetization {

// Takes the member into `field` when it is a number, and leaves the field as it is when the member is left out. Says
// whether the member was fit to read.
template <class Number>
bool ReadNumber(const JsonValue& record, std::string_view name, Number& field) {
  const JsonValue member = record[name];
  if (member.IsMissing()) return true;
  if (!member.IsNumber()) return false;
  member.Into(field);
  return true;
}

}  // namespace Orvane::Monetization
