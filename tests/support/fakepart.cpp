/*
 * Sits between a popup's window and the model and logs what passes. A popup hands itself to
 * PanelPopup as the message handler, so a window message reaches its handleMessage, goes on to the
 * model's handler and is noted with the result. The popups of a part share its one PopupLog, and
 * openPopup decides which popup serves a request.
 */
#include "fakepart.h"

const PopupLog::Call* PopupLog::answer(UINT message) const {
  for (const Call& call : answers)
    if (call.message == message) return &call;
  return nullptr;
}

int RecordingPopup::setMessageHandler(IMSGHLR* handler) {
  model_ = handler;
  int made = PanelPopup::setMessageHandler(this);
  return log_->handlerResult == -1 ? made : log_->handlerResult;
}

LRESULT RecordingPopup::defaultMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  auto given = log_->defaultResults.find(message);
  LRESULT result = given != log_->defaultResults.end()
                       ? given->second
                       : PanelPopup::defaultMessage(message, wParam, lParam);
  // Noted after processing, so a default call nested in this one comes first in defaults.
  log_->defaults.push_back({window(), message, wParam, lParam, result});
  return result;
}

// Noted in the order the messages arrive: those sent while the model
// handles one (the controls' WM_PARENTNOTIFY during WM_CREATE) come after it.
LRESULT RecordingPopup::handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // An index, not a reference: a message nested inside the model's handler appends to answers too
  // and may move its elements.
  size_t at = log_->answers.size();
  log_->answers.push_back({window, message, wParam, lParam, 0});
  LRESULT result = model_->handleMessage(window, message, wParam, lParam);
  log_->answers[at].result = result;
  return result;
}

HWND FakePart::window() const { return last_ ? last_->window() : nullptr; }

void FakePart::destroyPopups() {
  for (auto& popup : popups_) popup->destroy();
}

IPANELPOPUP* FakePart::openPopup(POPUPINFO* info) {
  popupRequests.push_back(*info);
  if (refusePopup) return nullptr;
  if (popups_.empty() || popups_.front()->window()) {
    popups_.emplace_back(new RecordingPopup(&popupLog));
    last_ = popups_.back().get();
  } else {
    last_ = popups_.front().get();
  }
  last_->request(*info);
  return last_;
}
