/*
 * Builds the track from its scene file and keeps it moving with the host. A successful
 * readSceneFile fills sceneConfig, which layBlocks and placeProps need. After that, mapPropsIndex
 * walks the props as they come into range, activateds holds the entered ones until they are let
 * go, and the blocks are reused in rotation to extend the road.
 */
#include "battle/level/level_runtime.h"
#include "battle/props/map_props.h"
#include "data/config/configs_manager.h"
#include "framework/res_helper.h"
#include "framework/utils.h"
#include "platform/device/files.h"
#include "platform/scene/templates.h"

namespace ironlane {

bool LevelRuntime::readSceneFile() {
    LevelSceneConfig config;
    const auto text = Assets::read(levelCfg->configPath() + ".txt");
    // Parsed into a local, so that a file which fails halfway leaves sceneConfig untouched.
    std::string fault = text ? config.FromJson(Utils::DecryptString(*text)) : "it is missing";
    // A missing block template would be laid as nothing and crash the run: the level stays empty, and says why.
    for (const auto& block : config.mapBlocks) {
        if (fault.empty() && !Templates::exists(block.path)) fault = "there is no block " + block.path;
    }
    if (fault.empty()) {
        sceneConfig = std::move(config);
    } else {
        Log::error("the level file {} cannot be played: {}", levelCfg->configPath(), fault);
    }
    return fault.empty();
}

void LevelRuntime::layBlocks() {
    for (const auto& entry : sceneConfig->mapBlocks) {
        SceneObject* block = ResHelper::Instantiate(entry.path, &mapBlockRoot());
        block->setLocalPosition({0, 0, entry.z});
        mapBlocks.push_back({entry.len, block});
        // The last block decides both values: at z 180 with a length of 60, the track is 240 long
        // and the first reused block goes to 240.
        cycleMapFillLength = mapLength = entry.z + entry.len;
    }
}

void LevelRuntime::placeProps() {
    propsCount = sceneConfig->mapProps.size();
    for (const auto& entry : sceneConfig->mapProps) {
        SceneObject* placed = ResHelper::Instantiate(entry.path, &mapPropsRoot());
        // A failed prop still takes a slot, as null, because activateOneProp counts up to
        // propsCount and indexes this list.
        MapProps* prop = mapPropss.emplace_back(placed ? placed->component<MapProps>() : nullptr);
        if (!placed) continue;
        if (!prop) {
            Log::error("the level file {} names {}, which is no prop", levelCfg->configPath(), entry.path);
            placed->destroyNow();
            continue;
        }
        placed->setPosition(entry.pos);
        placed->setEulerAngles(entry.angle);
        placed->setLocalScale(entry.scale);
        // The end lies one metre past the finish prop: z 1500 gives 1501, unless totalLength is
        // already smaller.
        if (prop->type() == MapPropsType::End) totalLength = std::min(totalLength, entry.pos.z + 1);
        if (prop->type() == MapPropsType::AIStartPoint) {
            aiInitPos.push_back(entry.pos);
            // The marker has done its work once its position is stored for createStartingRivals.
            placed->setActive(false);
        }
    }
}

void LevelRuntime::dropOneProp(float hostZ) {
    // Finds the first entry to let go: one already gone, one that must not be destroyed, or one
    // more than DestroyRange behind. Only the second kind leaves the list and lives on.
    const auto dropped = std::ranges::find_if(activateds, [&](const MapProps* prop) {
        return !prop || !prop->autoDestory || hostZ - prop->localZ() > DestroyRange;
    });
    if (dropped == activateds.end()) return;
    if (MapProps* prop = *dropped; prop && prop->autoDestory) prop->object().destroy();
    activateds.erase(dropped);
}

void LevelRuntime::activateOneProp(float hostZ) {
    if (mapPropsIndex == propsCount) return;
    if (MapProps* prop = mapPropss[mapPropsIndex]) {
        // Leaves the index where it is, so a prop that is still too far holds back all those after
        // it in the file. Null slots are stepped over.
        if (prop->object().localPosition().z - hostZ >= ActivateRange) return;
        prop->Enter();
        activateds.emplace_back(prop);
    }
    ++mapPropsIndex;
}

void LevelRuntime::layTrackAhead(float hostZ) {
    // Each block moves at most once a frame, so that blocks of next to no length cannot hold the game up.
    for (std::size_t moved = 0; moved < mapBlocks.size() && cycleMapFillLength < hostZ + cycleMapViewDistance;
         ++moved) {
        // Takes the block laid longest ago. The index keeps growing and wraps by the remainder:
        // with 5 blocks, 7 picks block 2. An empty list never gets here, as the loop's bound is
        // then 0.
        const MapBlock& block = mapBlocks[mapBlockIndex++ % mapBlocks.size()];
        block.transform->setLocalPosition({0, 0, cycleMapFillLength});
        cycleMapFillLength += block.length;
    }
}

}  // namespace ironlane
