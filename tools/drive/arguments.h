#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ironlane::drive {

/// A command that can't be carried out. The driver answers with the message and goes on.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The words of a command, taken from left to right. `what` names the argument in the `CommandError` that a missing or
/// malformed one throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : remaining(line) {}

    std::string word(std::string_view what);
    /// The word's place among the choices.
    int choice(const std::vector<std::string_view>& choices);
    int integer(std::string_view what);
    double number(std::string_view what, double least, double most);
    /// All that is left, spaces included; it may be empty.
    std::string rest();
    /// Refuses further words.
    void end();

private:
    void skipSpaces();

    std::string_view remaining;
};

}  // namespace ironlane::drive
