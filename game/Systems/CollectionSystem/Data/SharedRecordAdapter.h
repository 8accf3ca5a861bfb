#pragma once
// Data assets are shared between records (a setting points at its level list, the campaign at its
// settings), so they are held by std::shared_ptr. In a content file such a pointer is written as
// the record itself; reading applies the text over the pointed-to record, or over a new one when
// the pointer is empty, so the identity of existing assets survives a re-read.

#include <memory>
#include <string_view>

#include "engine/json/Field.h"

template <engine::json::HasFields T>
struct engine::json::Adapter<std::shared_ptr<T>> {
    using Stored = T;
    static constexpr std::string_view kExpected = "an object";
    static Stored Save(const std::shared_ptr<T>& record) { return record ? *record : T{}; }
    static bool Load(const Stored& stored, std::shared_ptr<T>& record) {
        if (record)
            *record = stored;
        else
            record = std::make_shared<T>(stored);
        return true;
    }
};
