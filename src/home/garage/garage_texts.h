#pragma once

/// Ids of the texts that the garage and the shops fill in or show as tips.
namespace ironlane::GarageText {

inline constexpr int NotOpenYet = 211;
inline constexpr int Level = 601;  ///< Of a car or a weapon.
inline constexpr int Speed = 603;
inline constexpr int Acceleration = 604;
inline constexpr int Health = 605;
inline constexpr int MeleeDamage = 606;
inline constexpr int RangedDamage = 607;
inline constexpr int ModificationLevel = 608;
inline constexpr int FullyModified = 609;
inline constexpr int TopLevel = 620;
inline constexpr int WeaponGain = 626;
inline constexpr int Power = 627;
inline constexpr int BoxesLeft = 701;
inline constexpr int NewOffersIn = 757;
inline constexpr int TooFewPieces = 1200;
inline constexpr int TooFewCoinsForWeapon = 1202;

}  // namespace ironlane::GarageText
