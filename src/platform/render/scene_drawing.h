#pragma once

#include "platform/scene/scene_object.h"

namespace ironlane {

/// Readies the driver for what the scene will draw. The display calls it as it opens.
void prepareSceneDrawing();
/// The `Draw` stage: every live camera, in order. The display calls it.
void drawCameras();

/// Sends the following draws to where the cameras without a texture draw: the screen, or its multisampled stand-in.
void bindSceneCanvas();
/// The pixel of that canvas where the screen's bottom left corner is.
glm::ivec2 sceneCanvasOrigin();
/// Rows at the top and the bottom of the screen that something opaque will cover in this frame. Cameras that draw to
/// the screen leave them out.
void setCoveredRows(int top, int bottom);
/// Those rows, top and bottom.
glm::ivec2 coveredRows();
/// Confines the following draws to the part of a camera's pixel rectangle on the canvas that nothing covers.
void scissorUncovered(glm::ivec4 pixels);

/// Keeps the renderers now in the subtree out of every camera's picture.
void hideFromCameras(SceneObject& root);

/// Draws the active part of a subtree over what is on the screen, in the default light, without fog or bend: a model
/// inside a window. `worldToClip` looks along +z with y up, and gives nearer things the smaller depth. The scissor is
/// respected, and the state in which `Stage::DrawUi` begins is restored, but not the program, vertex array and
/// textures.
void drawSubtree(SceneObject& root, const Matrix4& worldToClip);

}  // namespace ironlane
