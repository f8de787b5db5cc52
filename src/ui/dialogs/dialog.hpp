// What the modal dialogs share. Each holds one callback at a time, and hides itself before it runs it.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "ui/dialogs/query_type.hpp"

class Label;

class Dialog : public Component {
 public:
  using QueryType = ::QueryType;

 protected:
  enum class Voice { Silent, Audible };
  explicit Dialog(Voice voice) : voice(voice) {}

  void OnShow() override;
  void OnHide() override;

 private:
  virtual void OnBackKey() = 0;

  Voice voice;
};

// A title, a text, and either Yes and No or Confirm.
class QuestionBox : public Dialog {
 public:
  using BtnType = ::BtnType;
  using ExcuteFn = AnswerFn;
  VYR_COMPONENT(QuestionBox, Dialog, MessageYes, MessageNo);

  // Replaces whatever the box is asking. The callback may be empty.
  void Init(ExcuteFn excuteFn, BtnType type, const std::string& titleString, const std::string& contensString);
  // What the box asks, so that a question which takes its place can put it back once answered.
  struct Asked {
    ExcuteFn excuteFn;
    BtnType type = BtnType::YesOrNo;
    std::string title;
    std::string contents;
  };
  // Nothing while the box is hidden.
  std::optional<Asked> Asking() const;
  void Init(Asked asked) { Init(std::move(asked.excuteFn), asked.type, asked.title, asked.contents); }
  void MessageYes() { Answer(QueryType::Yes); }
  void MessageNo() { Answer(QueryType::No); }

  ExcuteFn excuteFunction;

 protected:
  struct Paths {
    const char *title, *contents, *yes, *no, *confirm;
  };
  QuestionBox(Voice voice, Paths paths);

 private:
  void OnBackKey() override;
  void Answer(QueryType answer);

  Child<Label> title;
  Child<Label> contensLabel;
  Child<> btnYes;
  Child<> btnNo;
  Child<> btnConfirm;
  BtnType btnType = BtnType::YesOrNo;
};
