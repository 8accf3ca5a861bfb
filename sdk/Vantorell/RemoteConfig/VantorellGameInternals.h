/*
 * Feature switches with defaults that hold until an internals section is applied: ads and
 * notifications start enabled, the gdpr and offline-time features disabled.
 */
#pragma once
// Section internals: feature switches.

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellGameInternals {
    bool gdpr_enabled = false;
    bool offline_time_enabled = false;
    bool banner_enabled = true;
    bool interstitial_enabled = true;
    bool rewarded_enabled = true;
    bool notification_enabled = true;
    bool firebase_ads_events_enabled = true;
    // When true, GetBannerSettings prefers the switch in ad_internals and uses banner_enabled only
    // if that one has no value.
    bool use_banner_version_settings = false;

    CATNOOK_FIELDS(VantorellGameInternals, gdpr_enabled, offline_time_enabled, banner_enabled,
                   interstitial_enabled, rewarded_enabled, notification_enabled, firebase_ads_events_enabled,
                   use_banner_version_settings)
};

}  // namespace vantorell
