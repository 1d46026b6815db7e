/*
 * Specialises the shared counter for gold, rubies, tickets and materials. The classes hold no
 * counting state of their own: additions pass straight to `Add`, and results come in through
 * `PlayDataResultCallback`, which asks the base class to move the text to `StoredAmount`.
 */
#pragma once

#include "ui/top_bar/goods_counter.h"

namespace KVRT {

// Also starts the move to the play scene once a song has been paid for.
class MyGold : public GoodsCounter {
public:
    // `addValue` is a step towards the balance and cannot overshoot it: with 100 shown and 150
    // owned, adding 80 stops at 150.
    void AddGold(int addValue, bool isAnimation, Action<> complete = {}) { Add(addValue, isAnimation, complete); }
    Ref<Node> GoldIconTr() const { return _iconTr; }

    std::string GetCurrencyString(int value) const override;
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

private:
    int StoredAmount() const override;
};

class MyRuby : public GoodsCounter {
public:
    void AddRuby(int addValue, bool isAnimation, Action<> complete = {}) { Add(addValue, isAnimation, complete); }
    Ref<Node> RubyIconTr() const { return _iconTr; }

    std::string GetCurrencyString(int value) const override;
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

private:
    int StoredAmount() const override;
};

// A purchase makes the amount jump, while `AddTicket` can still animate it.
class MyTicket : public GoodsCounter {
public:
    void AddTicket(int addValue, bool isAnimation) { Add(addValue, isAnimation); }
    Ref<Node> TicketIconTr() const { return _iconTr; }
    void OnClickPlus() {}

    std::string GetCurrencyString(int value) const override;
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

private:
    int StoredAmount() const override;
};

// One crafting material, or the golden tickets.
class MaterialInfoUI : public GoodsCounter {
public:
    // Lies outside the range of the materials, so one index tells both kinds apart.
    static constexpr int kGoldenTicketIndex = 0;

    void AddMaterial(int addValue, bool isAnimation, Action<> complete = {}) { Add(addValue, isAnimation, complete); }

    std::string GetCurrencyString(int value) const override;
    PlayDataCallbacks DeclaredCallbacks() const override;
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override;

    // Read anew at each refresh, so a change shows only with the next one.
    int materialIndex = 1; // 1 to 4, or `kGoldenTicketIndex`

private:
    int StoredAmount() const override;
};

} // namespace KVRT
