#pragma once
// The envelope of every event handed to the native plug-in. The member names are the JSON keys
// the publisher's backend reads, in this order.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellSendEventJson {
    int level = 0;
    int stage = 0;
    std::string context;
    std::string app_ver;
    std::string device;
    std::string device_id;
    std::string device_idfa;
    std::string device_os;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string external_device_id;
    std::string source_app_id;
    std::string placement;
    std::string ad_network;
    std::string network_placement_id;
    double revenue = 0;
    std::string install_store;
    bool batch_mode = true;

    // The JSON object serializer's text of this record, written directly: every event pays for
    // it, and building a JSON tree first costs more than the rest of the pipeline.
    std::string ToJson() const;

    CATNOOK_FIELDS(VantorellSendEventJson, level, stage, context, app_ver, device, device_id, device_idfa,
                   device_os, source, campaign, creative, tracker, external_device_id, source_app_id,
                   placement, ad_network, network_placement_id, revenue, install_store, batch_mode)
};

}  // namespace vantorell
