#pragma once

#include "engine/core/Services.h"
#include "model/mail/PostBoxData.h"

/// Reads the mail box's two cloud nodes for it.
class CloudMail final : public Tracked, public Service<CloudMail> {
public:
    /// Once the records exist.
    void Init();

private:
    void Read(eMailBox box, PostBoxData::ReadAnswer answer);
};
