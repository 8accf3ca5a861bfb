#pragma once
// The payload of "conversion_data": the attribution record as the attribution SDK reported it,
// and how many lookups failed before it. The members and their order are the payload's format.

#include "engine/json/Field.h"
#include "sdk/Vantorell/Adjust/VantorellAttributionSdk.h"

namespace vantorell {

// Built whole from the record ({record, tryCount}), so a field added to the record is one line
// in the list below, never a copy by hand.
struct AttributionRawData : VantorellAttributionRecord {
    int tryCount = 0;

    CATNOOK_FIELDS(AttributionRawData, adid, network, adgroup, campaign, creative, clickLabel, trackerName,
                   trackerToken, costType, costAmount, costCurrency, fbInstallReferrer, tryCount)
};

}  // namespace vantorell
