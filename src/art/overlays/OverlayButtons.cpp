// The badges of the in-world and result overlays. One button class can wear different words on
// different cards (a confirm reads "Play on" on the pause card, "Yes" on a question and "Got it"
// under an explanation), so each wording is a symbol of its own.
#include "art/Registry.h"
#include "art/screens/ScreenKit.h"
#include "runtime/Translate.h"

namespace art {
namespace {
using screens::BadgeIcon;

void addOverlayButtons() {
    const screens::Badge badges[] = {
        {"ButtonPause", "", BadgeIcon::Pause, pal::SAND, 62, 62, {}},
        {"ButtonConfirm", N_("Play on"), BadgeIcon::Play, pal::SAGE, 170, 58, {}},
        {"ButtonExit", N_("Quit"), BadgeIcon::Quit, pal::TERRACOTTA, 158, 58, {}},
        {"ButtonRetryingame", N_("Retry"), BadgeIcon::Retry, pal::SAND, 158, 58, {}},
        {"ButtonConfirmYes", N_("Yes"), BadgeIcon::Yes, pal::SAGE, 158, 58, {}},
        {"ButtonExitNo", N_("No"), BadgeIcon::No, pal::ROSE, 158, 58, {}},
        {"ButtonConfirmGotIt", N_("Got it"), BadgeIcon::GotIt, pal::SKY, 158, 58, {}},
        {"ButtonQuit", N_("Quit"), BadgeIcon::Quit, pal::TERRACOTTA, 158, 58, {}},
        {"ButtonMenu", N_("Menu"), BadgeIcon::Menu, pal::LILAC, 158, 58, {}},
        {"ButtonRetry", N_("Retry"), BadgeIcon::Retry, pal::SAND, 158, 58, {}},
        {"ButtonNext", N_("Next"), BadgeIcon::Next, pal::SAGE, 158, 58, {}},
    };
    for (const auto& b : badges) screens::addBadgeButton(b);
}

}  // namespace
ART_SYMBOLS(addOverlayButtons)
}  // namespace art
