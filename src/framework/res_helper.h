#pragma once

#include <functional>
#include <optional>

#include "framework/names/sounds.h"
#include "platform/scene/scene_object.h"

namespace ironlane {

class AudioClip;
class AudioSource;

enum class HapticKind { Light = 4, Medium, Heavy };

/// Templates and effects by path, sounds by id, and the player's switches.
namespace ResHelper {

struct SoundRow {
    std::string clipPath;
    float delay = 0;  ///< Seconds.
    float volume = 1;
    bool IsLoop = false;
};

/// Start-up connects this to the sound table.
void SetSoundTable(std::function<std::optional<SoundRow>(int id)> lookUp);
/// Until this has run, nothing is heard.
void Init();

bool MusicFlag();
void setMusicFlag(bool on);
bool SoundFlag();
void setSoundFlag(bool on);
bool VibrationFlag();
void setVibrationFlag(bool on);

std::shared_ptr<const AudioClip> GetSoundClip(int cfgId);
void PlaySound(int id);
/// Ends after the clip's length, looping or not.
void PlaySound(const std::string& path, float volume, bool loop);
/// A pooled player that is set up for the sound, but not started.
SceneObject* GetSoundNewSceneObject(int cfgId);
/// Sounds that play or wait to; not the music.
void StopAllSound();
/// These two act on the idle players.
void SetAudioVolume(float volume);
void ClearAllAudio();

void PlayBGM(int id);
void PlayBGM(const std::string& path, float volume);
void StopBGM();
void SetBGMVolume(float volume);
/// Null before `Init`.
AudioSource* bgAudioSource();

void Haptic(HapticKind type);

/// A missing template is logged, and gives null.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);
// Each of these lasts `destoryTime` seconds.
SceneObject* PlayEffect(std::string_view path, SceneObject* parent, float destoryTime);
SceneObject* PlayEffect(std::string_view path, SceneObject* parent, Vector3 pos, float destoryTime);
SceneObject* PlayEffect(std::string_view path, Vector3 pos, const Quat& rotation, float destoryTime);
/// An empty path is no effect.
SceneObject* PlayEffect(std::string_view path, Vector3 pos, float destoryTime);

SceneObject& AddChild(SceneObject& child, SceneObject* parent, Vector3 localPos = {}, const Quat& localRotation = {},
                      Vector3 localScale = Vector3(1));
SceneObject* FindSceneObjectByName(const SceneObject* parent, std::string_view name);
SceneObject* FindSceneObjectByNameInAllChildren(const SceneObject* parent, std::string_view name);
/// Has the particles below `node` that stay put in the world move with `customSimulationSpace` instead.
void ParticlesSimulationToCustom(SceneObject& node, SceneObject& customSimulationSpace);

}  // namespace ResHelper
}  // namespace ironlane
