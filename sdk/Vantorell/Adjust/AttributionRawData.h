#pragma once
// The payload of "conversion_data": an attribution record and how many lookups failed before it.
// The members and their order are the payload's format.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct AttributionRawData {
    std::string adid;
    std::string network;
    std::string adgroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    double costAmount = 0;
    std::string costCurrency;
    std::string fbInstallReferrer;
    int tryCount = 0;

    CATNOOK_FIELDS(AttributionRawData, adid, network, adgroup, campaign, creative, clickLabel, trackerName,
                   trackerToken, costType, costAmount, costCurrency, fbInstallReferrer, tryCount)
};

}  // namespace vantorell
