/*
 * Plays sounds through a pool of reusable players and music through one source that outlives scene
 * changes, with the switches kept in the stored settings. An id is turned into a table row, waits
 * for the row's delay and then goes to the overload that takes a path. That one borrows a player
 * and schedules its return after the clip's length. Ids give nothing until both `SetSoundTable`
 * and `Init` have run.
 */
#include "framework/res_helper.h"
#include "framework/ui/ui_manager.h"
#include "platform/audio/audio.h"
#include "platform/input/rumble.h"
#include "platform/scene/tween.h"
#include "platform/storage/stored_settings.h"

namespace ironlane::ResHelper {
namespace {

// Limits the idle players only, not those that play: with 100 in the pool, the next one to come
// back is destroyed.
constexpr std::size_t mostIdlePlayers = 100;
// In seconds. A delay of 0.01 or less plays at once, without a timer.
constexpr float shortestDelay = 0.01f;

struct Sounds {
    std::function<std::optional<SoundRow>(int)> table;
    Ref<SceneObject> audioHolder;
    Ref<SceneObject> audioParentTransform;  ///< Where the players hang: the holder, which is its own transform.
    Ref<AudioSource> bgAudioSource;
    std::vector<Ref<AudioSource>> audioGObjPool;  ///< Idle players.
};

Sounds& sounds() {
    return global<Sounds>();
}

std::optional<SoundRow> rowOf(int id) {
    // Calling an empty `std::function` would throw, so the table is checked before it is asked.
    return sounds().table && sounds().audioHolder ? sounds().table(id) : std::nullopt;
}

// Switches are stored as 0 for on, so that a fresh save has them all on.
bool isOn(const char* key) {
    return StoredSettings::getInt(key) == 0;
}

void store(const char* key, bool on) {
    // `!on` gives the inverted number: off is stored as 1, which `isOn` reads back as false.
    StoredSettings::setInt(key, !on);
}

void afterDelay(float delay, const Action& play) {
    // The timer hangs on the holder, which is how `StopAllSound` can drop sounds that still wait.
    // The holder must exist by now; callers ensure that through `rowOf`.
    delay > shortestDelay ? void(Tweens::delayedCall(*sounds().audioHolder, delay, play)) : play();
}

AudioSource& takePlayer(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    auto& pool = sounds().audioGObjPool;
    // The reference may be null if the pooled player was destroyed meanwhile. The entry is removed
    // all the same, and a new player takes its place.
    AudioSource* player = pool.empty() ? nullptr : pool.back().get();
    if (!pool.empty()) pool.pop_back();
    if (!player) player = &SceneObject::create("audio", sounds().audioParentTransform).addComponent<AudioSource>();
    player->object().setActive(true);
    player->clip = std::move(clip);
    player->loop = loop;
    player->setVolume(volume);
    return *player;
}

void returnPlayer(AudioSource& player) {
    auto& pool = sounds().audioGObjPool;
    // Being inactive marks a player as idle: `StopAllSound` passes over it.
    player.object().setActive(false);
    pool.size() < mostIdlePlayers ? void(pool.emplace_back(player)) : player.object().destroy();
}

}  // namespace

void SetSoundTable(std::function<std::optional<SoundRow>(int id)> lookUp) {
    sounds().table = std::move(lookUp);
}

void Init() {
    auto& holder = SceneObject::create("_audioHolder");
    holder.keepAcrossScenes();
    holder.addComponent<AudioListener>();
    sounds().audioHolder = sounds().audioParentTransform = holder;
    sounds().bgAudioSource = holder.addComponent<AudioSource>();
    bgAudioSource()->loop = true;
    // The volume is stored in percent: 50 becomes 0.5, and without a stored value 100 becomes 1.
    SetBGMVolume(static_cast<float>(StoredSettings::getInt("MusicVolume", 100)) / 100);
}

bool MusicFlag() {
    return isOn("MusicFlag");
}

void setMusicFlag(bool on) {
    store("MusicFlag", on);
    if (AudioSource* music = bgAudioSource()) on ? music->play() : music->stop();
}

bool SoundFlag() {
    return isOn("SoundFlag");
}

void setSoundFlag(bool on) {
    store("SoundFlag", on);
    // Buttons get their click clip from here, so it has to be replaced whenever the switch
    // changes; null silences them.
    UIManager::Singleton().SetGlobalButtonAudio(on ? GetSoundClip(Sound::Click) : nullptr);
}

bool VibrationFlag() {
    return isOn("VibrationFlag");
}

void setVibrationFlag(bool on) {
    store("VibrationFlag", on);
}

std::shared_ptr<const AudioClip> GetSoundClip(int cfgId) {
    const auto row = rowOf(cfgId);
    return row ? AudioClip::load(row->clipPath) : nullptr;
}

void PlaySound(int id) {
    // The path overload checks the switch again, so a sound that is switched off during its delay
    // stays silent. The row is captured by value because the timer outlives this call.
    if (const auto row = rowOf(id); row && SoundFlag())
        afterDelay(row->delay, [row] { PlaySound(row->clipPath, row->volume, row->IsLoop); });
}

void PlaySound(const std::string& path, float volume, bool loop) {
    const auto clip = AudioClip::load(path);
    if (!SoundFlag() || !clip || !sounds().audioHolder) return;
    AudioSource& player = takePlayer(clip, volume, loop);
    player.play();
    // A return timer left from an earlier use would put the player back into the pool in the
    // middle of this clip.
    Tweens::cancel(player);
    Tweens::delayedCall(player, clip->length, [&player] { returnPlayer(player); });
}

SceneObject* GetSoundNewSceneObject(int cfgId) {
    // The row's delay and the sound switch are not applied here; they are left to the caller.
    const auto row = rowOf(cfgId);
    return row ? &takePlayer(AudioClip::load(row->clipPath), row->volume, row->IsLoop).object() : nullptr;
}

void StopAllSound() {
    const SceneObject* holder = sounds().audioHolder;
    if (!holder) return;
    Tweens::cancel(*holder);
    for (SceneObject* player : sounds().audioParentTransform->children()) {
        // Only active players go. The inactive ones are idle and still belong to the pool.
        if (player->activeSelf()) player->destroyNow();
    }
}

void SetAudioVolume(float volume) {
    for (AudioSource* player : sounds().audioGObjPool) {
        if (player) player->setVolume(volume);
    }
}

void ClearAllAudio() {
    for (AudioSource* player : sounds().audioGObjPool) {
        if (player) player->object().destroy();
    }
    sounds().audioGObjPool.clear();
}

void PlayBGM(int id) {
    if (const auto row = rowOf(id)) afterDelay(row->delay, [row] { PlayBGM(row->clipPath, row->volume); });
}

void PlayBGM(const std::string& path, float volume) {
    AudioSource* music = bgAudioSource();
    if (!music) return;
    Tweens::cancel(*music);
    const auto clip = AudioClip::load(path);
    // A clip that can't be loaded leaves the present one in place.
    if (!clip) return;
    music->clip = clip;
    // The clip is set even with music off, so that `setMusicFlag(true)` has something to start.
    if (!MusicFlag()) return music->stop();
    music->setVolume(volume);
    music->play();
}

void StopBGM() {
    if (AudioSource* music = bgAudioSource()) music->stop();
}

void SetBGMVolume(float volume) {
    if (AudioSource* music = bgAudioSource()) music->setVolume(volume);
}

AudioSource* bgAudioSource() {
    return sounds().bgAudioSource;
}

void Haptic(HapticKind type) {
    const float strength = type == HapticKind::Light ? 0.3f : type == HapticKind::Medium ? 0.6f : 1;
    // A stronger pulse also gets a larger second argument: Light gives 0.3 and 0.051, Medium 0.6
    // and 0.072, Heavy 1 and 0.1.
    if (VibrationFlag()) Rumble::pulse(strength, 0.03f + 0.07f * strength);
}

}  // namespace ironlane::ResHelper
