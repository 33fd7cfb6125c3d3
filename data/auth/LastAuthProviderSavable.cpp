#include "data/auth/LastAuthProviderSavable.h"

namespace vexium {

void LastAuthProviderSavable::CreateInformation(std::string_view /*createPath*/) {
    ChangePlayerCredentials({}, {});
    ChangePlayerPlayFirstTimeStatus(false);
}

SaveLastAuthProviderClass LastAuthProviderSavable::SerializeInformation() const {
    SaveLastAuthProviderClass information;
    information.userName = userName_;
    information.userId = userID_;
    information.isFirstTimePlay = isFirstTimePlay_;
    return information;
}

void LastAuthProviderSavable::DeserializeInformation(SaveLastAuthProviderClass serializableInformation) {
    ChangePlayerCredentials(std::move(serializableInformation.userName),
                            std::move(serializableInformation.userId));
    ChangePlayerPlayFirstTimeStatus(serializableInformation.isFirstTimePlay);
}

} // namespace vexium
