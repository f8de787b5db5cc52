// One piece of a line of comma-separated text.
#pragma once

#include <string>

#include "base/enum.hpp"

VYR_ENUM(TokenType, int32_t, Comma, Quote, Value)

struct Token {
  TokenType Type = TokenType::Comma;
  std::string Value;
};
