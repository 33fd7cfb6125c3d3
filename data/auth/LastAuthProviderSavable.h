#pragma once

#include "core/saving/SavableInformationPreset.h"
#include "data/auth/SaveLastAuthProviderClass.h"

#include <string>

namespace vexium {

// The live sign-in record.
class LastAuthProviderSavable : public SavableInformationPreset<SaveLastAuthProviderClass> {
public:
    const std::string& UserName() const { return userName_; }
    const std::string& UserID() const { return userID_; }
    bool IsFirstTimePlay() const { return isFirstTimePlay_; }

    void ChangePlayerCredentials(std::string userName, std::string userId) {
        userName_ = std::move(userName);
        userID_ = std::move(userId);
    }
    void ChangePlayerPlayFirstTimeStatus(bool status) { isFirstTimePlay_ = status; }

    // Empty name and id, not played.
    void CreateInformation(std::string_view createPath) override;

protected:
    SaveLastAuthProviderClass SerializeInformation() const override;
    void DeserializeInformation(SaveLastAuthProviderClass serializableInformation) override;

private:
    std::string userName_;
    std::string userID_;
    bool isFirstTimePlay_ = false;
};

} // namespace vexium
