#pragma once

#include <memory>
#include <string_view>

#include "platform/render/texture.h"

/// Named values that every scene shader can read. A number that was never set is 0.
namespace ironlane::ShaderGlobals {

inline constexpr std::string_view curveX = "_Global_WorldCurved_X";  ///< Sideways bend.
inline constexpr std::string_view curveY = "_Global_WorldCurved_Y";  ///< Vertical bend.
inline constexpr std::string_view curveZ = "_Global_WorldCurved_Z";  ///< Roll.
/// Multiplies the colour of lit things near the ground. It is centred on x = 0, and repeats along z from the offset.
inline constexpr std::string_view shadowMap = "_Global_ShadowMap";
inline constexpr std::string_view shadowMapWidth = "_Global_ShadowMap_Width";
inline constexpr std::string_view shadowMapHeight = "_Global_ShadowMap_Height";
inline constexpr std::string_view shadowMapOffset = "_Global_ShadowMap_Offset";

void setNumber(std::string_view name, float value);
float number(std::string_view name);
void setTexture(std::string_view name, std::shared_ptr<const Texture> texture);
std::shared_ptr<const Texture> texture(std::string_view name);

/// Sets the three curve values to 0.
void straightenWorld();

}  // namespace ironlane::ShaderGlobals
