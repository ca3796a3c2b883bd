#pragma once

#include <limits>

#include <nlohmann/json.hpp>

namespace ironlane {

/// A JSON object from a remote service. Any fault in it throws.
class JsonRecord {
public:
    explicit JsonRecord(std::string_view text) : object(nlohmann::json::parse(text)) {
        if (!object.is_object()) throw std::invalid_argument("the record is no object");
    }

    /// A missing key leaves the field as it is.
    template <class T>
    void read(const std::string& key, T& field) const {
        if (!object.contains(key)) return;
        if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
            // Through a double, because the direct conversions accept booleans and don't check the range.
            const double number = object[key];
            if (std::abs(number) > std::numeric_limits<T>::max()) throw std::out_of_range(key + " is out of range");
            field = static_cast<T>(number);
        } else {
            field = object[key].get<T>();
        }
    }

private:
    nlohmann::json object;
};

}  // namespace ironlane
