#pragma once

// The message list of the construction rules: every broken rule adds one
// German line; any line refuses the calculation.

#include <array>
#include <string>

namespace timber {

inline constexpr int kMessageListCapacity = 300;

struct MessageList {
    // Entries 1..300; index 0 unused.
    std::array<std::string, kMessageListCapacity + 1> MessageList{};
    int MessageCount = 0;

    void clear()
    {
        for (std::string& m : MessageList)
            m.clear();
        MessageCount = 0;
    }
    // Past 300 a message is counted but not stored.
    void add(std::string text)
    {
        ++MessageCount;
        if (MessageCount <= kMessageListCapacity)
            MessageList[std::size_t(MessageCount)] = std::move(text);
    }
    int stored() const { return MessageCount < kMessageListCapacity ? MessageCount : kMessageListCapacity; }
    const std::string& at(int i) const { return MessageList.at(std::size_t(i)); }
};

// What the per-layer rules read of one sheathing layer and its fastener.
struct RuleLayerInput {
    int Material = 1;      // board code 1..13
    int FastenerType = 1;  // 1..8
    double Thickness = 0;  // t [mm]
    double d = 0;          // diameter [mm]
    double l = 0;          // length [mm]
    double lg = 0;         // thread length [mm]
    double dk = 0;         // head diameter [mm]
    double fuk = 0;        // wire strength [N/mm²]
};

// layer 1 or 2 chooses the opening "Beplankung 1: " or "Beplankung 2: ".
void CheckSheathingThickness(MessageList& list, int layer, const RuleLayerInput& in, double t);
void CheckFastenerDiameter(MessageList& list, int layer, const RuleLayerInput& in, double d);
void CheckFastenerLength(MessageList& list, int layer, const RuleLayerInput& in, double l);
void CheckFastenerStrength(MessageList& list, int layer, const RuleLayerInput& in, double fuk);
// Called for special nails and screws (types 2, 4 and 5) only.
void CheckScrewHeadDiameter(MessageList& list, int layer, const RuleLayerInput& in, double dk);
// Returns lef = min(l - t, lg) [mm], which the rope effect uses.
double CheckScrewThreadLength(MessageList& list, int layer, const RuleLayerInput& in, double lg);
void CheckPenetrationDepth(MessageList& list, int layer, const RuleLayerInput& in, double l, double t, double d);
// The layer beside a gypsum fibre board needs 12 mm; two layers only.
void CheckSecondLayerThickness(MessageList& list, bool singleSheathing, const RuleLayerInput& layer1,
                               const RuleLayerInput& layer2);

} // namespace timber
