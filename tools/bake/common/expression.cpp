/*
 * Calculates formulas while reading them, and replaces the formulas and names inside longer texts.
 * The parser has a method for each level of precedence, from comparisons down to single operands,
 * and they eat what they have read from the front of `rest`. Brackets and function arguments start
 * again at the top level. No tree is kept, so a part is calculated even when its value is not
 * used.
 */
#include "bake/common/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace ironlane::bake {
namespace {

struct Parser {
    std::string_view rest;
    const Variables& variables;
    const Chance& chance;

    // Skips spaces even when the token does not follow, so after a failed take() `rest` is empty
    // or starts with something other than a space. operand() relies on this to find a name.
    bool take(std::string_view token) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    double comparison() {
        const double left = sum();
        if (take("==")) return left == sum();
        if (take("!=")) return left != sum();
        // The longer signs come before "<" and ">"; otherwise "<=" would be read as "<" and leave
        // "=" where a number is expected.
        if (take("<=")) return left <= sum();
        if (take(">=")) return left >= sum();
        if (take("<")) return left < sum();
        if (take(">")) return left > sum();
        return left;
    }

    double sum() {
        // Adding up on the way groups from the left: 10 - 4 - 3 is 6 - 3 = 3.
        for (double value = product();;) {
            const int sign = take("+") ? 1 : take("-") ? -1 : 0;
            if (sign == 0) return value;
            value += sign * product();
        }
    }

    double product() {
        for (double value = power();;) {
            if (take("*")) {
                value *= power();
            } else if (take("/")) {
                value /= power();
            } else if (take("%")) {
                value = std::fmod(value, power());
            } else {
                return value;
            }
        }
    }

    double power() {
        // The sign covers the whole power, so -2^2 is -4. The exponent is read by power() again
        // and groups from the right: 2^3^2 is 2^9 = 512.
        if (take("-")) return -power();
        // A `$` is dropped, so a formula may write a variable as `$name` or `name`.
        if (take("+") || take("$")) return power();
        const double base = operand();
        return take("^") ? std::pow(base, power()) : base;
    }

    double closed(double value) {
        if (!take(")")) throw std::invalid_argument("a bracket is not closed (quote a text that holds a comma)");
        return value;
    }

    double operand() {
        if (take("(")) return closed(comparison());
        std::string name(rest.substr(0, nameLength(rest)));
        rest.remove_prefix(name.size());
        if (name.empty()) return number();
        if (take("(")) return closed(call(name));
        for (const char* axis : {".x", ".y", ".z"}) name += take(axis) ? axis : "";
        if (const auto value = variables(name)) return *value;
        throw std::invalid_argument(fmt::format("\"{}\" is not defined", name));
    }

    double number() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc()) throw std::invalid_argument(fmt::format("expected a number at \"{}\"", rest));
        rest.remove_prefix(end - rest.data());
        return value;
    }

    double call(const std::string& function) {
        // The first argument is read unconditionally, so `x` is never empty, and a call without
        // arguments fails for want of a number.
        std::vector<double> x{comparison()};
        while (take(",")) x.push_back(comparison());
        const auto is = [&](std::string_view name, std::size_t count) { return function == name && x.size() == count; };
        const double radians = x[0] * std::numbers::pi / 180;
        if (function == "min") return std::ranges::min(x);
        if (function == "max") return std::ranges::max(x);
        if (is("abs", 1)) return std::abs(x[0]);
        if (is("floor", 1)) return std::floor(x[0]);
        if (is("round", 1)) return std::round(x[0]);
        // For round(130, 50), 130 / 50 = 2.6 becomes 3, and 3 * 50 is 150.
        if (is("round", 2)) return std::round(x[0] / x[1]) * x[1];
        if (is("sqrt", 1)) return std::sqrt(x[0]);
        if (is("sin", 1)) return std::sin(radians);
        if (is("cos", 1)) return std::cos(radians);
        if (is("tan", 1)) return std::tan(radians);
        if (is("mix", 3)) return std::lerp(x[0], x[1], x[2]);
        // Both branches are calculated by now: if(n, 10 / n, 0) with n = 0 gives 0 although 10 / n
        // is infinite, but an unknown name in either branch throws.
        if (is("if", 3)) return x[0] != 0 ? x[1] : x[2];
        if (chance && is("rand", 2)) return std::lerp(x[0], x[1], chance());
        // A chance of 0.5 among three values gives 1.5, cut to index 1. The index stays in range
        // because a chance is below 1.
        if (chance && function == "pick") return x[static_cast<std::size_t>(chance() * static_cast<double>(x.size()))];
        throw std::invalid_argument(fmt::format("there is no function \"{}\" of {} numbers", function, x.size()));
    }
};

}  // namespace

double evaluate(std::string_view formula, const Variables& variables, const Chance& chance) {
    Parser parser{formula, variables, chance};
    const double value = parser.comparison();
    // Taking the empty token only skips the spaces at the end.
    if (parser.take("") && !parser.rest.empty())
        throw std::invalid_argument(fmt::format("unexpected \"{}\"", parser.rest));
    if (!std::isfinite(value)) throw std::invalid_argument("the result is not a number");
    return value;
}

std::size_t nameLength(std::string_view text) {
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front()))) return 0;
    return std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; }) - text.begin();
}

std::size_t groupLength(std::string_view text) {
    int open = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        open += (text[at] == '(') - (text[at] == ')');
        if (open == 0) return at + 1;
    }
    return text.size();
}

std::string substitute(std::string_view written, const Substitution& with) {
    std::string result;
    // Only what is left of `written` is searched, so a `$` that comes in with a replacement is not
    // replaced in turn.
    for (std::size_t dollar; (dollar = written.find('$')) != written.npos;) {
        result += written.substr(0, dollar);
        written.remove_prefix(dollar + 1);
        if (written.starts_with('(')) {
            const std::size_t length = groupLength(written);
            result += with.formula(written.substr(0, length));
            written.remove_prefix(length);
        } else if (written.starts_with('{')) {
            // Without a closing brace, all the rest of the text is taken as the name.
            const std::size_t length = std::min(written.find('}'), written.size());
            result += with.name(written.substr(1, length - 1));
            written.remove_prefix(std::min(length + 1, written.size()));
        } else {
            std::string_view name = written.substr(0, nameLength(written));
            while (!with.known(name) && name.rfind('_') != name.npos) name = name.substr(0, name.rfind('_'));
            result += with.name(name);
            written.remove_prefix(name.size());
        }
    }
    return result.append(written);
}

bool isFormula(std::string_view written) {
    // "$(a)+$(b)" is not one formula, as its first group ends before the text does. An unclosed
    // "$(a" counts as one, which leaves the bracket for evaluate() to report.
    return written.starts_with("$(") && groupLength(written.substr(1)) == written.size() - 1;
}

}  // namespace ironlane::bake
