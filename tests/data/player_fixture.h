#pragma once

#include <gmock/gmock.h>

#include "core/app/game_manager.h"
#include "core/message/message_box.h"
#include "core/scene/scene_controll_manager.h"
#include "data/csv/csv_data_manager.h"
#include "data/play_data/play_data_manager.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/canvas/text.h"
#include "layouts/core/lasting_layout.h"
#include "layouts/kit/basics.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace KVRT {

// Writes down every broadcast.
class BroadcastLog : public Object, public IPlayDataCallbackBase {
public:
    BroadcastLog() { AddPlayDataBaseCallback(); }

    PlayDataCallbacks DeclaredCallbacks() const override {
        PlayDataCallbacks all{BILLING::REFRESH_BILLINGPRODUCTINFO};
        for (int minor = 0; minor <= int(LOBBY::UPDATE_STORE); ++minor) all.push_back(LOBBY(minor));
        for (int minor = 0; minor <= int(INGAME::USE_ENDURANCE); ++minor) all.push_back(INGAME(minor));
        return all;
    }
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult result) override {
        if (!_heard.empty()) _heard += ' ';
        _heard += code == LOBBY::CHANGE_OFFLINE_DATA ? "save" : kMajors[int(code.Major)] + std::to_string(code.Minor);
        if (result != PlayDataResult::Success) _heard += fmt::format("({})", int(result));
    }

    // Since the last call, such as "save 13 game2(-1)": a bare number is a lobby code, and a failure follows its code.
    std::string Take() { return std::exchange(_heard, {}); }

private:
    static constexpr const char* kMajors[] = {"", "game", "billing"};
    std::string _heard;
};

// A new player with the game's tables, on 2026-03-01 at noon. A test replaces the rows that it depends on.
class PlayerFixture : public testing::Test {
protected:
    PlayerFixture() {
        tables.DefaultLoadCSVData();
        tables.LoadSyncCSVData();
        saves.LoadGameData();
    }

    void Tune(const std::string& key, auto value) { tables.KEYVALUEINFO[key] = {key, fmt::to_string(value)}; }

    static LocalPlayerInfoData OnDisk() {
        return OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kSavePath).value().GetPlayerInfoData();
    }

    // A lobby with nothing in it but what message boxes need.
    static void OpenBareLobby() {
        const kit::SceneLayout lobby{"Lobby", AddLastingObjects};
        GameManager::Instance();
        GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
        test::RunSeconds(1);
    }
    // The text of the message box, which is then answered; empty when none comes up.
    static std::string AnswerBox(void (MessageBox::*answer)()) {
        test::RunSeconds(1);
        MessageBox& box = *MessageBox::Instance();
        if (box.IsEmpty()) return "";
        const std::string text = box._messageText->GetText();
        (box.*answer)();
        return text;
    }

    CSVDataManager& tables = CSVDataManager::Instance();
    OffLineDataManager& saves = OffLineDataManager::Instance();
    PlayerInfoData& player = DataManager::PlayerInfo;
    MissionInfoData& missions = DataManager::MissionInfo;
};

} // namespace KVRT
