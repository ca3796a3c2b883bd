/*
 * Copies the authored values of an emitter over the defaults of the style. It does not check how
 * they fit together; ParticleSystem reads them afresh as it emits and draws, so a changed style
 * also alters the look of living particles.
 */
#include "platform/render/particle_style.h"

#include "platform/scene/fields.h"

namespace ironlane {

void ParticleStyle::loadFields(const Fields& fields) {
    fields.read("delay", delay);
    fields.read("duration", duration);
    fields.read("loop", loop);
    fields.read("burst", burst);
    fields.read("rate", rate);

    fields.read("direction", direction);
    fields.read("spread", spread);
    fields.read("radius", radius);
    fields.read("box", box);

    fields.read("life", life);
    fields.read("speed", speed);
    fields.read("drift", drift);
    fields.read("force", force);
    fields.read("drag", drag);
    fields.read("spin", spin);

    // The names follow the order of the sprite formulas in patterns.cpp: "glow" comes first and
    // "ring" sixth.
    fields.read("sprite", sprite,
                {"glow", "puff", "smoke", "spark", "star", "ring", "flame", "square", "burst", "arrow", "disc"});
    fields.read("facing", facing, {"camera", "motion", "flat", "tumble"});
    fields.read("size", size);
    fields.read("stretch", stretch);
    fields.read("pull", pull);
    fields.read("glow", glow);
    fields.read("sizes", sizes);
    fields.read("colors", colors);
    fields.read("palette", palette);
}

}  // namespace ironlane
