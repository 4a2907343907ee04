/*
 * Forwards the scripts' calls to the adapters of the device side, nearly all through the one
 * helper OnPhone. It checks the platform first, so away from the phones no adapter is touched and
 * the caller gets a default result at once. Showing ads takes another path, through the
 * GlobalManager's ads node to its AdsManager. The scripts keep no state, except that the share
 * script remembers the name of its receiving node. That name has to be set before an image is
 * saved if the outcome is to be reported.
 */
#include "bridge/device/scripts.h"

#include "bridge/ads/ads_manager.h"
#include "bridge/device/adapters.h"
#include "bridge/global_manager.h"

namespace tavi {
namespace {

/// Runs an adapter's operation on a phone, and elsewhere gives its default result.
template <class Result, class Adapter, class... Parameters>
Result OnPhone(Result (Adapter::*operation)(Parameters...) const, const auto&... arguments) {
  // Result() is a valid expression for void as well, so this line serves operations with and
  // without a result. A vector or an optional comes back empty.
  if (!DeviceSide::OnPhone()) return Result();
  // The arguments have types of their own, deduced apart from Parameters, and convert to the
  // adapter's types in this call. Whatever the adapter throws passes on to the caller.
  return (Adapter::getInstance().*operation)(arguments...);
}

// Gives an empty Ref in the editor, without asking for the GlobalManager, and also when that has
// no ads node. Callers have to test the Ref before they use it.
Ref<AdsManager> FindMediation() {
  if (DeviceSide::RunsOn() == RuntimePlatform::Editor) return {};
  const Ref<Node> holder = GlobalManager::Instance()->adsManager;
  return holder ? holder->Get<AdsManager>() : nullptr;
}

}  // namespace

void AdsManagerScript::SetGameObjectName(const std::string& gameObjectName) const {
  OnPhone(&ZelvoAdsBridgeAdapter::setGameObjName, gameObjectName);
}

// The number goes to the adapter as it is, without the cast to AdType that ShowAd makes.
std::string AdsManagerScript::GetAdId(int adType) const { return OnPhone(&ZelvoAdsBridgeAdapter::getAdid, adType); }

std::string AdsManagerScript::GetMetaString(const std::string& key) const {
  return OnPhone(&ZelvoAdsBridgeAdapter::getMetaString, key);
}

std::string AdsManagerScript::getTestDeviceId() const { return OnPhone(&ZelvoAdsBridgeAdapter::getTestDeviceID); }

bool AdsManagerScript::getDebugMode() const {
  // This asks the activity itself and not an adapter. The platform has to be tested first, because
  // getObj throws where there is no device side. Call does not convert between types, so an answer
  // of int 1 would read as false here, just as null does.
  return DeviceSide::OnPhone() && AndroidHelper::getObj()->Call<bool>("getDebugMode");
}

bool AdsManagerScript::ShowAd(int adType) const {
  const Ref<AdsManager> mediation = FindMediation();
  // False means either that no ads manager was found or that ShowAds itself returned false; the
  // caller can't tell which. The number has to be the value of an AdType.
  return mediation && mediation->ShowAds(static_cast<AdType>(adType));
}

bool AdsManagerScript::ShowInterstitialWithLoading() const {
  const Ref<AdsManager> mediation = FindMediation();
  return mediation && mediation->ShowInterstitialWithLoading();
}

const RuntimePermissionScript& RuntimePermissionScript::getInstance() {
  // Made at the first call. The class has no state, so this instance and the PluginManager's
  // behave alike.
  static const RuntimePermissionScript instance;
  return instance;
}

void RuntimePermissionScript::setGameObjectName(const std::string& name) const {
  OnPhone(&ZelvoPermissionAdapter::setGameObjectName, name);
}

// The device side answers later, with a message to the node whose name it was given, so
// setGameObjectName has to be called before this. Off the phones this call asks for nothing, and
// no answer follows from it.
void RuntimePermissionScript::requestRuntimePermissions(int requestCode, std::int64_t permission) const {
  OnPhone(&ZelvoPermissionAdapter::requestRuntimePermissions, requestCode, permission);
}

void InternalSDKManagerScript::setGameObjectNameForInternal(const std::string& gameObjectName) const {
  // The share, rate and news scripts hand their names to this same adapter operation, so a change
  // to it concerns all four.
  OnPhone(&ZelvoInternalAdapter::setGameObjName, gameObjectName);
}

void InternalSDKManagerScript::endSession() const { OnPhone(&ZelvoInternalAdapter::endSession); }

void InternalSDKManagerScript::makeToast(const std::string& message) const {
  OnPhone(&ZelvoInternalAdapter::makeToast, message);
}

void InternalSDKManagerScript::popAlertDialog(const std::string& message) const {
  OnPhone(&ZelvoInternalAdapter::popAlertDialog, message);
}

void InternalSDKManagerScript::showMoreGames() const { OnPhone(&ZelvoInternalAdapter::showMoreGames); }

void InternalSDKManagerScript::doNewsBlast() const { OnPhone(&ZelvoInternalAdapter::doNewsBlast); }

void InternalSDKManagerScript::rateUs() const { OnPhone(&ZelvoInternalAdapter::rateUs); }

// Off the phones this is false even when the computer is online, because nothing is measured
// there.
bool InternalSDKManagerScript::checkNetworkAvailable() const {
  return OnPhone(&ZelvoInternalAdapter::checkNetworkAvailable);
}

bool InternalSDKManagerScript::isTablet() const { return OnPhone(&ZelvoInternalAdapter::isTablet); }

// Off the phones this is 0, so a caller that divides by it has to test it first.
float InternalSDKManagerScript::densityScale() const { return OnPhone(&ZelvoInternalAdapter::densityScale); }

int InternalSDKManagerScript::listAssetFiles(const std::string& path) const {
  return OnPhone(&ZelvoInternalAdapter::listAssetFiles, path);
}

std::string InternalSDKManagerScript::getSDCardPath() const {
  // The adapter's result is an optional, and off the phones OnPhone gives an empty one too.
  // value_or turns both cases into the same plain string.
  return OnPhone(&ZelvoInternalAdapter::getSdcardPath).value_or("");
}

void InternalSDKManagerScript::refreshDCIM(const std::string& sFileDir) const {
  OnPhone(&ZelvoInternalAdapter::refreshDCIM, sFileDir);
}

void InternalSDKManagerScript::saveToAlbum(std::string_view imageBytes, const std::string& dir) const {
  // The adapter takes the directory first and the bytes second, the reverse of this method. Its
  // result is dropped and no node is told of it; ShareControllerScript::SaveImage is the one that
  // returns the file and reports the outcome.
  OnPhone(&ZelvoInternalAdapter::saveImageToAlbum, dir, imageBytes);
}

void InternalSDKManagerScript::sendEmail(const std::string& subject, const std::string& body) const {
  OnPhone(&ZelvoInternalAdapter::sendEmail, subject, body);
}

void InternalSDKManagerScript::sendEmailAndFilePic(const std::string& subject, const std::string& message,
                                                   const std::string& fileName) const {
  OnPhone(&ZelvoInternalAdapter::sendEmailAndFilePic, subject, message, fileName);
}

void ShareControllerScript::SetGameObjectNameForShare(const std::string& gameObjectName) {
  // Kept on every platform, besides being passed to the device side, because SaveImage sends its
  // own report and finds the receiver by this name.
  _gameObjectName = gameObjectName;
  OnPhone(&ZelvoInternalAdapter::setGameObjName, gameObjectName);
}

void ShareControllerScript::ShareToEmail(const std::string& subject, const std::string& message,
                                         const std::string& imagePath) const {
  OnPhone(&ZelvoInternalAdapter::sendEmailAndFilePic, subject, message, imagePath);
}

void ShareControllerScript::ShareToAll(const std::string& message, const std::string& imagePath) const {
  // The Facebook, Twitter and Instagram methods all end here, so a change to ShareToEmail changes
  // each way of sharing.
  ShareToEmail("", message, imagePath);
}

std::optional<std::string> ShareControllerScript::SaveImage(const std::string& path,
                                                            std::string_view imageBytes) const {
  // OnPhone would not do here. Its default result is an empty optional, which the code below would
  // take for a failed save and report as one on a desktop.
  if (!DeviceSide::OnPhone()) return std::nullopt;
  std::optional<std::string> file = ZelvoInternalAdapter::getInstance().saveImageToAlbum(path, imageBytes);
  // Without a receiver the caller still gets the file, but no message is sent.
  if (_gameObjectName.empty()) return file;

  // Looked up at each save, so the node must still bear this name then. The messages below are
  // also matched by name, so they have to agree with the receiver's methods.
  const Ref<Node> hub = Node::FindByName(_gameObjectName);
  if (file) {
    hub->Send("OnSaveImageSuccessed", "saved successfully");
  } else {
    hub->Send("OnSaveImageFailed", "saved failed");
  }
  return file;
}

void RateToolScript::SetGameObjectNameForRT(const std::string& gameObjectName) const {
  OnPhone(&ZelvoInternalAdapter::setGameObjName, gameObjectName);
}

bool RateToolScript::HasRated() const { return OnPhone(&ZelvoInternalAdapter::isRated); }

void RateToolScript::RateForID(const std::string& /*id*/, const std::string& /*alterMessage*/) const {
  // Neither argument has an effect: each id leads to the same operation as
  // InternalSDKManagerScript::rateUs.
  OnPhone(&ZelvoInternalAdapter::rateUs);
}

void RateToolScript::OpenUrl(const std::string& url) const { OnPhone(&ZelvoInternalAdapter::openUrl, url); }

void NewsBlastScript::SetGameObjectNameForNB(const std::string& gameObjectName) const {
  OnPhone(&ZelvoInternalAdapter::setGameObjName, gameObjectName);
}

// The flag changes nothing; true and false start the same operation.
void NewsBlastScript::StartNews(bool /*isDebugMode*/) const { OnPhone(&ZelvoInternalAdapter::doNewsBlast); }

void NewsBlastScript::CancelShowNewsBlast() const { OnPhone(&ZelvoInternalAdapter::cancelShowNewsBlast); }

void AnalyticsSDKScript::StartSession(int types) const { OnPhone(&ZelvoAnalyticsAdapter::startSession, types); }

void AnalyticsSDKScript::StartAllSessions() const { OnPhone(&ZelvoAnalyticsAdapter::startAllSession); }

void AnalyticsSDKScript::EndSession() const { OnPhone(&ZelvoAnalyticsAdapter::endSession); }

void AnalyticsSDKScript::SendEvent(const std::string& action, const std::string& label) const {
  // sendEvent takes two arguments here and four in the next method. A bare member pointer can't
  // select by the number of arguments, so both methods check the platform themselves and call the
  // adapter directly.
  if (DeviceSide::OnPhone()) ZelvoAnalyticsAdapter::getInstance().sendEvent(action, label);
}

void AnalyticsSDKScript::SendEvent(const std::string& category, const std::string& action, const std::string& label,
                                   std::int64_t value) const {
  if (DeviceSide::OnPhone()) ZelvoAnalyticsAdapter::getInstance().sendEvent(category, action, label, value);
}

void MoreGameManagerScript::setGameObjectNameForMGM(const std::string& gameObjectName) const {
  OnPhone(&ZelvoMoreGamesAdapter::setGameObjectNameForMGM, gameObjectName);
}

void MoreGameManagerScript::refresh() const { OnPhone(&ZelvoMoreGamesAdapter::refresh); }

void MoreGameManagerScript::show(int animation) const { OnPhone(&ZelvoMoreGamesAdapter::show, animation); }

std::vector<std::string> MoreGameManagerScript::getIconsPath() const {
  // Off the phones the list is empty, so a loop over it does nothing.
  return OnPhone(&ZelvoMoreGamesAdapter::getIconsPath);
}

// Off the phones this and the three getters below give an empty path, which a caller has to rule
// out before it loads an image.
std::string MoreGameManagerScript::getButtonImagePath() const {
  return OnPhone(&ZelvoMoreGamesAdapter::getButtonImagePath);
}

std::string MoreGameManagerScript::getDefaultAppIconPath() const {
  return OnPhone(&ZelvoMoreGamesAdapter::getDefaultAppIconPath);
}

std::string MoreGameManagerScript::getFirstAppIconPath() const {
  return OnPhone(&ZelvoMoreGamesAdapter::getFirstAppIconPath);
}

std::string MoreGameManagerScript::getSmallButtonImagePath() const {
  return OnPhone(&ZelvoMoreGamesAdapter::getSmallButtonImagePath);
}

}  // namespace tavi
