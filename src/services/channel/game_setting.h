/*
 * Keeps the build's channel and its analytics choice in two public fields, which the query methods
 * compare with one value each. Since the channel is a single value, two channel queries can't both
 * be true.
 */
#pragma once

#include "core/app/singletons.h"

namespace KVRT {

// Which channel this build is for. A scene may place one; without it the defaults hold.
class GameSetting : public SceneSingleton<GameSetting> {
public:
    enum class ChannelType { Android, Ios, WeiXin, TiKTok, HuaWei, Oppo, ViVo, KuaiShou, NoAd };
    enum class AnalyticsType { NoAnalytics, GravityEngine };

    static GameSetting& Instance() {
        // The search comes first so that an object placed in the scene, with its own values, wins.
        // Only when none is found is a node made, with Android and no analytics, before the base
        // class hands out the instance.
        if (!Scenes::FindByType<GameSetting>()) Node::Create("GameSetting").Add<GameSetting>();
        return SceneSingleton::Instance();
    }

    bool IsAndroid() const { return appChannelType == ChannelType::Android; }
    bool IsIos() const { return appChannelType == ChannelType::Ios; }
    bool IsWeiXin() const { return appChannelType == ChannelType::WeiXin; }
    bool IsTiKTok() const { return appChannelType == ChannelType::TiKTok; }
    bool IsHuaWei() const { return appChannelType == ChannelType::HuaWei; }
    bool IsOppo() const { return appChannelType == ChannelType::Oppo; }
    bool IsViVo() const { return appChannelType == ChannelType::ViVo; }
    bool IsKuaiShou() const { return appChannelType == ChannelType::KuaiShou; }
    bool IsNoAd() const { return appChannelType == ChannelType::NoAd; }
    bool isGravityEngine() const { return analyticsType == AnalyticsType::GravityEngine; }

    ChannelType appChannelType = ChannelType::Android;
    AnalyticsType analyticsType = AnalyticsType::NoAnalytics;
};

} // namespace KVRT
