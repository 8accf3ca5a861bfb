#pragma once
// What an install referred by the social network's ads carries in the attribution record.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct FbInstallReferrerData {
    std::string fb_install_referrer_publisher_platform;
    std::string fb_install_referrer_campaign_group_name;
    std::string fb_install_referrer_adgroup_name;

    CATNOOK_FIELDS(FbInstallReferrerData, fb_install_referrer_publisher_platform,
                   fb_install_referrer_campaign_group_name, fb_install_referrer_adgroup_name)
};

}  // namespace vantorell
