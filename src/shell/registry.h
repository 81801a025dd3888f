#pragma once

#include <string_view>
#include <vector>

#include "console/console.h"
#include "quantity/quantity.h"

/// A command handler; none keeps anything from one call to the next.
using TProcedure = void (*)(Console&);

struct TTarvexCommand {
  TProcedure proc;        ///< nullptr for an entry with nothing to run (exit)
  std::string_view help;  ///< the description that help lists after the word
  Quantity percentage;    ///< the least score, in percent, that selects the entry
};

struct TCommandEntry {
  std::string_view word;
  TTarvexCommand command;
};

/// The command words in alphabetical order; built once at start-up and only read afterwards.
using TCommandList = std::vector<TCommandEntry>;

/// Adds an entry at its alphabetical place.
void AddCommand(TCommandList& commands, std::string_view word, TTarvexCommand command);

/// The eighteen commands of Tarvex.
const TCommandList& Commands();
