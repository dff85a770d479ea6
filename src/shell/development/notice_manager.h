#pragma once

#include <string>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// One card of the stack of notices.
class NoticePanel : public GameComponent {
 public:
  Handle<Text> text;
  Handle<Image> image;

  void SetInfo(std::string words, std::string picture);

 private:
  void OnDisable() override;
};

// Cards that stay a second and fold away, the newest at the bottom. They keep real time.
class NoticeManager : public GameComponent {
 public:
  static constexpr int maxSize = 5;

  Prefab noticePrefab;  // Its node has a NoticePanel.
  Handle<Node> noticeParent;
  std::vector<Handle<NoticePanel>> noticeList;  // The cards on screen, oldest first.
  Handle<Text> testText;

  void Notice(std::string text, std::string picture);
  // Where the card of that rank goes, 0 being the newest, and how large it is there.
  static Vec2 GetPos(int rank);
  static Vec2 GetScale(int rank);
  // Lays the cards out by their ranks, shrinking the older ones.
  void UpdateNotice1();

  void NoticeTest();
  // Types a text out letter by letter; pressed again meanwhile, shows all of it.
  void TextTest();

 private:
  Routine FoldAway(Handle<Node> card);
  Routine Type(std::string whole);

  int testNotices_ = 0;
  bool isText = false;  // The typing is under way.
  RoutineId typing_{};
};

}  // namespace featherfield
