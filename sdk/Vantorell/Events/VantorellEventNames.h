/*
 * Gathers the event names as compile-time string constants, with no state or logic.
 * VantorellAdEvents reads the banner, no-fill and network names from here, but builds the
 * full-screen ones from a prefix and an event word. A change to one of those full-screen names
 * must therefore be made in both places to stay consistent.
 */
#pragma once
// Every event name the SDK sends; the publisher's backend keys on these texts.

namespace vantorell {

// Serves as a scope for the constants and is never filled with data; code refers to them through
// the type, as VantorellAdEvents does with its alias Names.
struct VantorellEventNames {
    // Core.
    static constexpr const char* APP_START = "app_start";
    static constexpr const char* APP_STORE = "app_store";
    static constexpr const char* FCM_TOKEN = "fcm_token";
    static constexpr const char* GAME_START = "game_start";
    static constexpr const char* PING = "ping";
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_FAIL = "level_fail";
    static constexpr const char* STAGE_START = "stage_start";
    static constexpr const char* STAGE_COMPLETE = "stage_complete";
    static constexpr const char* STAGE_FAIL = "stage_fail";
    static constexpr const char* SOFT_INCOME = "soft_income";
    static constexpr const char* SOFT_OUTCOME = "soft_outcome";
    static constexpr const char* HARD_INCOME = "hard_income";
    static constexpr const char* HARD_OUTCOME = "hard_outcome";
    static constexpr const char* PROMO_SHOW = "promo_show";
    static constexpr const char* PROMO_CLICK = "promo_click";
    static constexpr const char* UNITY_EXCEPTION = "unity_exception";
    static constexpr const char* REW_PRE = "rew_pre";
    static constexpr const char* REW_NOFILL = "rew_nofill";

    // Interstitials.
    static constexpr const char* INT_FETCH = "int_fetch";
    // VantorellAdEvents::Loaded builds this same text from "int" and "loaded", so editing the
    // constant alone leaves the sent name unchanged.
    static constexpr const char* INT_LOADED = "int_loaded";
    // Follows int_loaded for the same load and carries the list of networks asked, which the first
    // event does not include.
    static constexpr const char* WATERFALL_INFO_INT_LOADED = "waterfall_info_int_loaded";
    static constexpr const char* INT_NOT_LOADED = "int_not_loaded";
    static constexpr const char* WATERFALL_INFO_INT_NOT_LOADED = "waterfall_info_int_not_loaded";
    static constexpr const char* INT_START = "int_start";
    // Read directly by InterstitialNoFill, so here a change to the constant does change the sent
    // name.
    static constexpr const char* INT_NOFILL = "int_nofill";
    static constexpr const char* INT_SHOWN = "int_shown";
    static constexpr const char* INT_CLOSED = "int_closed";
    static constexpr const char* INT_PAID = "int_paid";
    static constexpr const char* INT_CLICKED = "int_clicked";

    // Rewarded ads.
    static constexpr const char* REW_FETCH = "rew_fetch";
    // The prefix is "rew", not "rewarded"; VantorellAdEvents::Prefix must keep agreeing with the
    // names in this group.
    static constexpr const char* REW_LOADED = "rew_loaded";
    static constexpr const char* WATERFALL_INFO_REW_LOADED = "waterfall_info_rew_loaded";
    static constexpr const char* REW_NOT_LOADED = "rew_not_loaded";
    static constexpr const char* WATERFALL_INFO_REW_NOT_LOADED = "waterfall_info_rew_not_loaded";
    static constexpr const char* REW_START = "rew_start";
    static constexpr const char* REW_SHOWN = "rew_shown";
    static constexpr const char* REW_CLOSED = "rew_closed";
    static constexpr const char* REW_PAID = "rew_paid";
    static constexpr const char* REW_CLICKED = "rew_clicked";

    // Banner.
    static constexpr const char* BANNER_INIT = "banner_init";
    static constexpr const char* BANNER_HIDE = "banner_hide";
    // Sent together with banner_paid for each revenue report, not when the banner is made visible.
    static constexpr const char* BANNER_SHOWN = "banner_shown";
    static constexpr const char* BANNER_PAID = "banner_paid";
    static constexpr const char* BANNER_NOT_LOADED = "banner_not_loaded";
    // Banners have a waterfall event for failed loads only; the full-screen kinds have one for
    // successful loads too.
    static constexpr const char* WATERFALL_INFO_BANNER_NOT_LOADED = "waterfall_info_banner_not_loaded";
    static constexpr const char* BANNER_CLICKED = "banner_clicked";
    // Concerns the mediated networks as a whole rather than the banner: its payload lists each
    // network's name, adapter version and SDK version.
    static constexpr const char* NETWORKS_INFO = "networks_info";

    // App-open ads.
    static constexpr const char* APPOPEN_FETCH = "appopen_fetch";
    static constexpr const char* APPOPEN_LOADED = "appopen_loaded";
    // The longest composed form: "waterfall_info_", the prefix "appopen" and "_loaded".
    static constexpr const char* WATERFALL_INFO_APPOPEN_LOADED = "waterfall_info_appopen_loaded";
    static constexpr const char* APPOPEN_NOT_LOADED = "appopen_not_loaded";
    static constexpr const char* WATERFALL_INFO_APPOPEN_NOT_LOADED = "waterfall_info_appopen_not_loaded";
    static constexpr const char* APPOPEN_START = "appopen_start";
    static constexpr const char* APPOPEN_SHOWN = "appopen_shown";
    static constexpr const char* APPOPEN_CLOSED = "appopen_closed";
    // This group ends without a clicked event, so VantorellAdEvents::Clicked must not be called
    // for app-open ads: it would send "appopen_clicked", which is not listed here.
    static constexpr const char* APPOPEN_PAID = "appopen_paid";

    // Attribution and offline time.
    static constexpr const char* ATTRIBUTION_START = "attribution_start";
    static constexpr const char* CONVERSION_DATA = "conversion_data";
    static constexpr const char* OFFLINE_TIME = "offline_time";
};

}  // namespace vantorell
