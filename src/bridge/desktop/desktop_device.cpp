/*
 * Fills five method tables with functions that the game calls by class and method name, and
 * carries those calls out on the desktop. Created builds the tables, StaticField hands one out for
 * a class and field, and the table then picks the function by its argument types. Results that
 * come later go through Answer as messages to the node named in receiver_, which the set-name
 * methods of four tables share. News, store and permission dialogs report through callbacks, which
 * store what must be remembered before they answer the game.
 */
#include "bridge/desktop/desktop_device.h"

#include <fmt/format.h>

#include <filesystem>
#include <utility>

#include "bridge/ads/ad_type.h"
#include "bridge/desktop/device_panel.h"
#include "bridge/device/android_helper.h"
#include "bridge/web_address.h"
#include "engine/core/log.h"
#include "engine/host/platform.h"
#include "engine/host/settings.h"
#include "engine/host/storage.h"
#include "engine/scene/loader.h"
#include "engine/ui/text.h"

namespace tavi {
namespace {

constexpr std::string_view kAlbumAllowedKey = "device_album_allowed";
constexpr std::string_view kRatedKey = "device_rated";

// Saves at once, so the answer does not depend on a later Save elsewhere.
void Remember(std::string_view key) {
  Settings::SetInt(key, 1);
  Settings::Save();
}

// Each option and its value are separate elements of the command. A subject "Hi" without body or
// attachment gives xdg-email --utf8 --subject Hi. The result is that of StartProgram, so true does
// not mean that a mail was sent.
bool StartMailProgram(const std::string& subject, const std::string& body, const std::string& attachment) {
  std::vector<std::string> command{"xdg-email", "--utf8"};
  // It refuses an option whose value is empty.
  if (!subject.empty()) command.insert(command.end(), {"--subject", subject});
  if (!body.empty()) command.insert(command.end(), {"--body", body});
  // An absolute path names the same file whatever folder the mail program works in.
  if (!attachment.empty()) command.insert(command.end(), {"--attach", std::filesystem::absolute(attachment)});
  return Platform::Current().StartProgram(command);
}

// Counts the entries directly in the folder; a subfolder counts as one and is not entered. If the
// folder can't be opened, the error code keeps the constructor from throwing and the iterator
// equals the end, which gives 0.
int CountAssetFiles(const std::string& path) {
  std::error_code error;
  const std::filesystem::directory_iterator files(Platform::Current().GetStorage().AssetsFolder() + "/" + path, error);
  return static_cast<int>(std::distance(files, {}));
}

}  // namespace

// The component gets a node of its own. Created adds the demo networks to it, and the toasts are
// instantiated with it as their parent.
Ref<DesktopDevice> DesktopDevice::Install() { return Node::Create("[Device]")->Add<DesktopDevice>(); }

void DesktopDevice::Created() {
  DeviceSide::Created();
  albumFolder = Platform::Current().GetStorage().PicturesFolder() + "/Tavi";
  // The networks must sit on this same node, because Primary, Video and Crosspromo find them with
  // Get.
  node()->Add<DemoPrimaryNetwork>();
  node()->Add<DemoVideoNetwork>();
  node()->Add<DemoCrosspromoNetwork>();
  DefineActivity();
  DefineAds();
  DefineScreens();
  DefineFilesAndMail();
  DefinePermissions();
  DefineAnalytics();
}

// Replaces the whole map. An entry may hold several ids separated by commas, as the video one does
// with an app and two placements. Until adIds is filled, getAdid answers every request with an
// empty string.
void DesktopDevice::EnableDemoAds() {
  adIds = {{static_cast<int>(AdType::AdTypeBannerAds), "demo-banner"},
           {static_cast<int>(AdType::AdTypeInterstitialAds), "demo-interstitial"},
           {kVideoNetworkIdList, "demo-video-app,demo-video-reward,demo-video-interstitial"},
           {static_cast<int>(AdType::AdTypeCrosspromoAds), "demo-crosspromo-app,demo-crosspromo-signature"}};
}

// Both the class and the field must match, and two different pairs lead to the same activity
// table. The tables are members, so what is returned refers into this component. An unknown pair
// throws instead of giving a null object.
Ref<DeviceObject> DesktopDevice::StaticField(std::string_view className, std::string_view field) {
  const struct {
    std::string_view className, field;
    MethodTable* object;
  } fields[] = {
      {AndroidHelper::kPlayer, "currentActivity", &activity_},
      {AndroidHelper::kLaunchActivity, "actInstance", &activity_},
      {AndroidHelper::_adsManagerPkgName, "instance", &ads_},
      {AndroidHelper::_internalPkgName, "instance", &internal_},
      {AndroidHelper::_permissionMangerPkgName, "instance", &permissions_},
      {AndroidHelper::_analyticsManagerPkgName, "instance", &analytics_},
  };
  for (const auto& known : fields) {
    if (known.className == className && known.field == field) return known.object;
  }
  throw DeviceError(fmt::format("the device side has no {}.{}", className, field));
}

void DesktopDevice::DefineActivity() {
  activity_.Add("onGameReady", [] { Log::Info("device: the game is ready"); });
  // Reads debugMode at the time of the call, so a change made after Created counts.
  activity_.Add("getDebugMode", [this] { return debugMode; });
  activity_.Add("quitGame", [] { Platform::Current().Quit(); });

  // The ads, permission and analytics tables write the same receiver_, so the last name set gets
  // the messages of them all.
  internal_.Add("setGameObjectName", [this](const std::string& name) { receiver_ = name; });
  internal_.Add("checkNetworkAvailable", [this] { return Internet() != Reachability::None; });
  internal_.Add("isTablet", [] { return false; });
  internal_.Add("densityScale", [] { return 1.f; });
  internal_.Add("endSession", [] { Log::Info("device: the session has ended"); });
}

void DesktopDevice::DefineAds() {
  ads_.Add("setGameObjName", [this](const std::string& name) { receiver_ = name; });
  // Testing with contains first keeps an unknown request from throwing or adding an entry; it gets
  // an empty string.
  ads_.Add("getAdid", [this](int request) { return adIds.contains(request) ? adIds.at(request) : ""; });
  // The string type is spelled out because a result must be one of DeviceValue's alternatives, and
  // a bare literal is a const char*.
  ads_.Add("getTestDeviceid", [] { return std::string("desktop"); });
  ads_.Add("getMetaString", [](const std::string& /*key*/) { return std::string(); });
}

void DesktopDevice::DefineScreens() {
  internal_.Add("makeToast", [this](const std::string& message) { Toast(message); });
  // No callback is passed, so accepting and cancelling alike send the game nothing.
  internal_.Add("popAlertDialog",
                [](const std::string& message) { DevicePanel::Open("DeviceAlert")->words->SetText(message); });
  internal_.Add("showMoreGame", [] { DevicePanel::Open("DeviceMoreGames"); });
  internal_.Add("doNewsBlast", [this] { ShowNews(); });
  internal_.Add("rateUs", [this] { ShowStore(); });
  // Cancelling counts as leaving without a rating: onLeft runs with false, so the game still gets
  // its dismissal message.
  internal_.Add("dissmissRateUs", [this] {
    if (store_) store_->Cancel();
  });
  internal_.Add("isRate", [] { return Settings::GetInt(kRatedKey) == 1; });
}

void DesktopDevice::DefineFilesAndMail() {
  // An empty DeviceValue stands for missing storage, and the adapter turns it into nullopt. Both
  // branches name DeviceValue to give the conditional one type.
  internal_.Add("getSdCardPath", [this] { return albumFolder ? DeviceValue(*albumFolder) : DeviceValue(); });
  internal_.Add("refreshDCIM", [](const std::string& file) { Log::Info("device: saved " + file); });
  internal_.Add("listAssetFiles", &CountAssetFiles);
  internal_.Add("openUrl", &OpenWebAddress);
  // A failure is shown to the player as a toast and not reported to the game, unlike
  // sendEmailAndFilePic, which answers with a message.
  internal_.Add("sendMailByIntent", [this](const std::string& subject, const std::string& message) {
    if (!StartMailProgram(subject, message, "")) Toast("There is no mail program to write with.");
  });
  internal_.Add("sendEmailAndFilePic", [this](const std::string& subject, const std::string& message,
                                              const std::string& picture) { Share(subject, message, picture); });
}

void DesktopDevice::DefinePermissions() {
  permissions_.Add("setGameObjectName", [this](const std::string& name) { receiver_ = name; });
  // The code and the mask are ignored: each request is about the album.
  permissions_.Add("requestRuntimePermissions", [this](int /*code*/, std::int64_t /*mask*/) { RequestPermission(); });
}

void DesktopDevice::DefineAnalytics() {
  // The functions below copy this lambda, as they outlive this call.
  const auto log = [](const std::string& line) { Log::Info("analytics: " + line); };
  analytics_.Add("setGameObjName", [this](const std::string& name) { receiver_ = name; });
  analytics_.Add("startSession", [log](int type) { log(fmt::format("start session {}", type)); });
  analytics_.Add("startAllSessions", [log] { log("start all sessions"); });
  analytics_.Add("endSession", [log] { log("end session"); });
  analytics_.Add("sendScreenEvent", [log](const std::string& screen) { log("screen " + screen); });
  analytics_.Add("sendEvent", [log](const std::string& action, const std::string& label) {
    log(fmt::format("event {}, {}", action, label));
  });
  // Shares its name with the overload above. The table tells them apart by argument types, so the
  // value must arrive as a 64-bit integer.
  analytics_.Add("sendEvent", [log](const std::string& category, const std::string& action, const std::string& label,
                                    std::int64_t value) {
    log(fmt::format("event {}, {}, {}, {}", category, action, label, value));
  });
}

// The receiver is looked up on delivery, not here, so a name set in between counts, and the
// message is dropped if no such node exists. The lambda owns the text because the parameter is
// gone by then.
void DesktopDevice::Answer(std::string message) {
  Later(*this, 0, [this, message = std::move(message)] {
    if (const Ref<Node> receiver = Node::FindByName(receiver_)) receiver->Send(message, "");
  });
}

// The toasts are made on first use and then reused, since the queue and its check for repeats
// belong to one DeviceToasts.
void DesktopDevice::Toast(const std::string& message) {
  if (!toasts_) toasts_ = Instantiate("DeviceToasts", node())->Get<DeviceToasts>();
  toasts_->Add(message);
}

void DesktopDevice::ShowNews() {
  // Nothing here clears news_, so showing the page again relies on the reference testing false
  // once the panel's node is destroyed. The same goes for store_.
  if (news_) return;
  Answer("NBViewDidShow");
  news_ = DevicePanel::Open("DeviceNews",
                            {this, [this](bool ok) { Answer(ok ? "viewDidClickOK" : "NBViewDidClickCancel"); }});
}

void DesktopDevice::ShowStore() {
  if (store_) return;
  Answer("willShowStoreProductViewController");
  // The rating is stored before the answer, so isRate is already true when the game hears of the
  // dismissal. The message is the same with or without a rating.
  const auto onLeft = [this](bool rated) {
    if (rated) Remember(kRatedKey);
    Answer("dismissedStoreProductViewController");
  };
  store_ = DevicePanel::Open("DeviceStore", {this, onLeft});
}

// Counts the requests still unanswered. Two requests during one dialog make the count 2, and a
// single tap then sends two answers. Each way out must end in AnswerPermissionRequests, because a
// count left above 0 would swallow later requests. A preset outcome comes before the remembered
// yes, and that before the dialog.
void DesktopDevice::RequestPermission() {
  if (++permissionRequests_ > 1) return;  // The open dialog answers this one too.
  if (permissionOutcome) return AnswerPermissionRequests(*permissionOutcome);
  if (Settings::GetInt(kAlbumAllowedKey) == 1) return AnswerPermissionRequests(true);

  // Only a yes is remembered: a child who taps the cross must be able to try again.
  const auto onAnswered = [this](bool granted) {
    if (granted) Remember(kAlbumAllowedKey);
    AnswerPermissionRequests(granted);
  };
  DevicePanel::Open("DevicePermission", {this, onAnswered});
}

void DesktopDevice::AnswerPermissionRequests(bool granted) {
  // Counting down to 0 also lets the next request through. Answer defers its message, so the game
  // can't make a new request inside this loop.
  for (; permissionRequests_ > 0; --permissionRequests_) Answer(granted ? "onPermissionGranted" : "onPermissionDenied");
}

void DesktopDevice::Share(const std::string& subject, const std::string& message, const std::string& picture) {
  // A preset outcome skips both the file check and the mail program. Otherwise a missing picture
  // fails before any program is started.
  const bool shared =
      shareOutcome ? *shareOutcome
                   : Platform::Current().GetStorage().Exists(picture) && StartMailProgram(subject, message, picture);
  Answer(shared ? "OnShareSuccessed" : "OnShareFailed");
}

}  // namespace tavi
