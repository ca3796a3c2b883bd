#pragma once

#include "modes/board/board_messages.h"
#include "screens/bound_window.h"

namespace ironlane {

/// A window that is told the two combat powers (zhan li) of a fight on the board, and shows them.
template <const PackageComNamePair& resource, class Binding>
class FightResultWindow : public BoundWindow<resource, Binding> {
public:
    void HandleMessage(int msgId, const std::any& para) override {
        const auto* powers = unbox<BoardMessage::Powers>(para);
        if (!powers || msgId != BoardMessage::FightResult) return;
        this->uis.myZLTxt->setText(std::to_string(powers->player));
        this->uis.aiZLTxt->setText(std::to_string(powers->enemy));
    }
};

}  // namespace ironlane
