#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/random.h"
#include "platform/scene/layers.h"

namespace ironlane {

namespace Utils {
/// A name that is no layer sets bit 31.
LayerMask NameToLayer(const std::vector<std::string>& names);
/// To Base64.
std::string EncryptString(std::string_view s);
/// From Base64; a text that isn't Base64 comes back as it is.
std::string DecryptString(std::string_view s);
}  // namespace Utils

namespace MD5 {
/// 32 lower-case hex digits.
std::string Get(std::string_view bytes);
}  // namespace MD5

namespace StringExtension {
std::string toLower(std::string s);
}

namespace ListExtension {
/// Swaps each item in turn with any item of the list.
template <class T>
void Shuffle(std::vector<T>& list) {
    for (T& item : list) std::swap(item, Random::pick(list));
}
}  // namespace ListExtension

/// The label under which an authoring tool would show a field. The game ignores it.
struct CustomLabelAttribute {
    std::string name;
};

}  // namespace ironlane
