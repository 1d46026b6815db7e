/*
 * Holds the list of promoted apps and describes it to Boost.Describe, so that generic code can
 * walk the members by name. An entry carries both the app's own data and the choice that
 * CrossPromoManager writes into it.
 */
#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "services/namespaces.h"

namespace CorvinaGames::GifCrossPromo {

// One promoted app.
struct RemoteCrossPromoData {
    std::string BundleID, iOSAppID, iOSLink;
    std::string DeepLink;             // empty for its store page
    std::vector<std::string> GifURLs; // in order of preference
    // Each address is fetched only when the matching flag below is set.
    std::string UpperLeftElementURL, UpperRightElementURL, DownCenterElementURL, ParticleElementURL, GlowElementURL;
    bool UpperLeftElementEnabled = false, UpperRightElementEnabled = false, DownCenterElementEnabled = false;
    bool ParticleElementEnabled = false, GlowElementEnabled = false;
    float Priority = 0; // higher is offered first

    // Set when it is chosen.
    bool isLast = false;
    // A copy of the chosen item of GifURLs. An entry where this is empty is not offered.
    std::string GifURL;
    // Becomes part of the key that marks a click, so the marks follow a GIF's position in GifURLs
    // and not its address.
    int CurrentlyDisplayingGifIndex = 0;
};
// A member missing from this list is invisible to code that works through the description.
BOOST_DESCRIBE_STRUCT(RemoteCrossPromoData, (),
                      (BundleID, iOSAppID, iOSLink, DeepLink, GifURLs, isLast, UpperLeftElementURL,
                       UpperRightElementURL, DownCenterElementURL, ParticleElementURL, GlowElementURL,
                       UpperLeftElementEnabled, UpperRightElementEnabled, DownCenterElementEnabled,
                       ParticleElementEnabled, GlowElementEnabled, Priority, GifURL, CurrentlyDisplayingGifIndex))

struct RemoteCrossPromoDataRoot {
    std::vector<RemoteCrossPromoData> crossPromoDataArray;
};
BOOST_DESCRIBE_STRUCT(RemoteCrossPromoDataRoot, (), (crossPromoDataArray))

} // namespace CorvinaGames::GifCrossPromo

namespace KVRT {
using CorvinaGames::GifCrossPromo::RemoteCrossPromoDataRoot;
}
