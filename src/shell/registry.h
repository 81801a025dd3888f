#pragma once

#include <span>
#include <string_view>

#include "console/console.h"
#include "quantity/quantity.h"

/// A command handler; none keeps anything from one call to the next.
using TProcedure = void (*)(Console&);

struct TTarvexCommand {
  TProcedure proc;        ///< nullptr for an entry with nothing to run (exit)
  std::string_view help;  ///< the description that help lists after the word
  Quantity threshold;     ///< the least match score, in percent, that selects the entry
};

struct TCommandEntry {
  std::string_view word;
  TTarvexCommand command;
};

/// The command words in alphabetical order, a constant table.
using TCommandList = std::span<const TCommandEntry>;

/// The eighteen commands of Tarvex.
TCommandList Commands();
