/*
 * Puts one consent question over the app and stores the answer. Show runs the show step, Open then
 * builds the form, and a press on either button saves the choice, closes the form and calls back
 * through Show. LocalUserMessaging shares the stored key and reads from it whether the question
 * has been answered.
 */
#include "Sdk/UserMessaging/LocalConsentForm.h"

#include "Engine/Graphics/Image.h"
#include "Engine/Host/Application.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/UserMessaging/LocalUserMessaging.h"

namespace Sdk {
namespace {

// A consent service brings its own wording, so this is not in the app's text tables.
struct Wording {
  const char *language, *title, *question, *yes, *no;
};

constexpr Wording kWordings[] = {
    {"en", "For grown-ups", "Ads keep this game free. May they use data from this device?", "Allow", "Don't allow"},
    {"es", "Para adultos", "Este juego es gratis gracias a los anuncios. ¿Pueden usar datos de este dispositivo?",
     "Permitir", "No permitir"},
    {"fr", "Pour les adultes",
     "Ce jeu est gratuit grâce aux annonces. Peuvent-elles utiliser les données de cet appareil ?", "Autoriser",
     "Refuser"},
    {"it", "Per gli adulti", "Questo gioco è gratuito grazie agli annunci. Possono usare i dati di questo dispositivo?",
     "Consenti", "Non consentire"},
    {"pt", "Para adultos", "Este jogo é grátis graças aos anúncios. Podem usar dados deste dispositivo?", "Permitir",
     "Não permitir"},
    {"de", "Für Erwachsene", "Dank Werbung ist dieses Spiel kostenlos. Darf sie Daten dieses Geräts nutzen?",
     "Erlauben", "Ablehnen"},
};

// Matches by prefix, so es-MX gets the Spanish text. A locale that matches nothing gets the first
// entry, which is why English must stay on top.
const Wording& LocalWording() {
  for (const Wording& wording : kWordings) {
    if (Application::Settings().locale.starts_with(wording.language)) return wording;
  }
  return kWordings[0];
}

}  // namespace

void LocalConsentForm::Show(const Referable& owner, std::function<void(UserMessaging::Error)> dismissed) {
  // The form itself owns the step, so the caller's owner is watched through a Ref. It is tested
  // when the step answers and again when the user does, since it may die during either wait.
  LocalUserMessaging::kShowForm.Run(*this, [this, owner = Ref<const Referable>(owner), dismissed](bool succeeded) {
    if (!owner) return;
    if (!succeeded) return dismissed(UserMessaging::FormError{1, "The form could not be shown"});
    Open([owner, dismissed] {
      // If the owner dies while the form is up, the choice is still saved and only the callback is
      // skipped.
      if (owner) dismissed({});
    });
  });
}

void LocalConsentForm::Open(std::function<void()> answered) {
  const Wording& wording = LocalWording();
  auto& canvas = overlay_.Open("ConsentForm", Overlay::Level::Form);
  AddBackdrop(canvas, Overlay::kInk.WithAlpha(0.8f));

  auto& card = AddPanel(canvas, {.size = {900, 1220}});
  AddImage(card, "stand-ins/privacy", {.at = {0, 400}, .size = {280, 280}});
  AddLabel(card, wording.title, {.at = {0, 180}, .size = {780, 100}}, {.size = 72, .color = Overlay::kInk});
  AddLabel(card, wording.question, {.at = {0, -10}, .size = {760, 250}}, {.size = 46, .color = Overlay::kSoftInk});

  const auto addAnswer = [&](const char* name, const char* text, float y, bool consents) {
    auto& button = AddOverlayButton(card, name, {.at = {0, y}, .size = {740, 150}});
    AddPanel(*button.face, kFillParent, Overlay::kAccent);
    AddLabel(*button.face, text, {.size = {660, 110}}, {.size = 54});
    // This runs after Open has returned, so it takes copies, unlike addAnswer, which refers to
    // Open's locals.
    button.onClick.Add(*this, [this, consents, answered] {
      // Stored as 1 or 0. A refusal also creates the key, and so counts as an answer.
      Preferences::SetInt(LocalUserMessaging::kAnswerKey, consents);
      Preferences::Save();
      overlay_.Close();
      // Comes last, so the callback finds the answer stored and the form closed.
      answered();
    });
  };
  addAnswer(kAccept, wording.yes, -260, true);
  addAnswer(kDecline, wording.no, -450, false);
}

}  // namespace Sdk
