/*
 * Steps the race on one track: it taps for the computer, eases the speed towards its target,
 * slides the parts left past the standing horse and moves the part that has left the view to the
 * right end. Nothing here raises the target speed, since even the computer's taps go through the
 * controller. The part that is moved as the count of parts reaches 0 gets the finish line, and the
 * controller is told when that part meets the horse.
 */
#include "_Game/Games/3_Skate/HR_TrackManager.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Image.h"
#include "_Game/Games/3_Skate/HR_JumpButton.h"
#include "_Game/Games/3_Skate/HR_Player.h"
#include "_Game/Games/3_Skate/HR_RunButton.h"
#include "_Game/Games/3_Skate/HR_TrackPart.h"

namespace Skate {
namespace {

constexpr int kDistancePerPart = 10;
constexpr float kSecondsUntilSlowing = 1;  // without a tap
constexpr float kComputerFirstWait = 0.3f;
constexpr float kComputerJumpDistance = 0.75f, kComputerJumpError = 0.25f;  // in world units

HR_GameManager& Game() { return *HR_GameManager::Instance(); }

}  // namespace

void HR_TrackManager::OnFirstFrame() {
  SetSizes();
  m_partsToFinish = Game().m_trackPartsToFinish;
  m_partsToObstacle = Game().m_obstacleInterval;
  // With 25 parts the first three read 240, 230 and 220, which leaves 22 to come. The 22nd is the
  // finish, where the distance has run down to 0 and the sign stays blank.
  m_nextDistance = (m_partsToFinish - 1) * kDistancePerPart;
  for (const auto& part : m_trackParts) LabelPart(*part);
  m_partsToFinish -= kParts;
  if (m_partsToObstacle > kParts) return;
  // With an interval of 3 the counts here are 2, 1 and 0, so the third part has the first
  // obstacle.
  for (const auto& part : m_trackParts) {
    --m_partsToObstacle;
    PlaceObstacleIfDue(*part);
  }
}

void HR_TrackManager::SetSizes() {
  if (!m_RT) m_RT = Object();
  if (!m_trackParts[0] || !m_playerRT) return;
  if (const Image* image = m_trackParts[0]->Get<Image>(); image && !m_trackSp) m_trackSp = image->sprite;
  if (!m_trackSp) return;
  const float height = m_RT->Size().y;
  m_trackWidth = m_RT->Size().x;
  m_spriteWidth = height * m_trackSp.Aspect();
  for (int i = 0; i < kParts; ++i) {
    m_trackParts[i]->SetSize({m_spriteWidth, height});
    m_trackParts[i]->SetLocalPosition({HorseX() + i * m_spriteWidth, 0});
  }
}

float HR_TrackManager::HorseX() const { return m_trackWidth * (m_playerRT->GetPlace().anchor.min.x - 0.5f); }
float HR_TrackManager::ScrollRate() const { return Game().m_baseMovement * m_speed * speedMult; }
float HR_TrackManager::Progress() const {
  // The first part starts centred on the horse, so the finish starts one part fewer than the total
  // away: 24 widths for 25 parts.
  return Clamp01(travelled_ / ((Game().m_trackPartsToFinish - 1) * m_spriteWidth));
}

void HR_TrackManager::OnStep() {
  float& animationSpeed = m_player->m_animator->speed;
  if (Manager().pauseGame) {
    animationSpeed = 0;
    return;
  }
  // Undoes the pause. A gallop gets its own speed back from SetAnimationSpeed below, though in a
  // jump it waits at 1 until m_isJumping is cleared.
  if (animationSpeed == 0) animationSpeed = 1;
  TapForComputer();
  if (!m_isMoving) return;
  if (!m_isJumping) {
    SetSpeed();
    SetAnimationSpeed();
  }
  MoveTrack();
  if (Time::Now() - m_lastSpeedSet + Clock::kTolerance < kSecondsUntilSlowing) return;
  m_targetSpeed = 0;
  m_lastSpeedSet = Time::Now();
}

void HR_TrackManager::SetSpeed() {
  const float gap = m_targetSpeed - m_speed, pace = Game().m_speedChangePace;
  // A gap smaller than the pace is closed at once, so the speed can't swing to and fro around its
  // target and does reach 0, on which stopping depends. At 0.005 a step, going from 0 to 1 takes
  // about 200 steps.
  m_speed = std::abs(gap) >= pace ? m_speed + std::copysign(pace, gap) : m_targetSpeed;
}

void HR_TrackManager::SetAnimationSpeed() {
  if (m_speed <= 0) return SetMoving(false);
  m_player->m_animator->speed = m_speed;
}

void HR_TrackManager::SetMoving(bool move) {
  m_JumpButton->Enable(move);
  const bool wasMoving = std::exchange(m_isMoving, move);
  if (!move) {
    m_speed = 0;
    m_player->m_animator->speed = 1;
    m_player->Idle();
    animator->SetTrigger("stop");
  } else if (!wasMoving) {
    m_lastSpeedSet = Time::Now();
    m_player->Run();
  }
}

void HR_TrackManager::MoveTrack() {
  m_trackWidth = m_RT->Size().x;  // the window may have changed shape
  const float distance = ScrollRate() * Time::Delta();
  travelled_ += distance;
  for (const auto& part : m_trackParts) part->MoveBy({-distance, 0});
  CheckLeftPartOutOfScreen();
  if (m_finishTrackPart && m_finishTrackPart->LocalPosition().x <= HorseX()) return Game().ArrivedToFinish(*this);
  JumpForComputer();
}

void HR_TrackManager::CheckLeftPartOutOfScreen() {
  const float x = m_trackParts[m_mostLeftTrackPartIndex]->LocalPosition().x;
  if (x < -m_spriteWidth / 2 - m_trackWidth / 2) MoveLeftPartToEnd();
}

void HR_TrackManager::MoveLeftPartToEnd() {
  GameObject& part = *m_trackParts[m_mostLeftTrackPartIndex];
  // In the ring the part before the leftmost is the rightmost: for 0 it is 2.
  const GameObject& rightmost = *m_trackParts[(m_mostLeftTrackPartIndex + kParts - 1) % kParts];
  --m_partsToFinish;
  --m_partsToObstacle;
  part.SetLocalPosition({rightmost.LocalPosition().x + m_spriteWidth, 0});
  LabelPart(part);
  if (m_partsToFinish != 0) {
    PlaceObstacleIfDue(part);
  } else {
    part.Get<HR_TrackPart>()->SetFinish();
    // The finish carries no obstacle, even if one is due.
    part.Get<HR_TrackPart>()->SetObstacle(false);
    m_finishTrackPart = part;
  }
  m_mostLeftTrackPartIndex = (m_mostLeftTrackPartIndex + 1) % kParts;
}

void HR_TrackManager::LabelPart(GameObject& part) {
  part.Get<HR_TrackPart>()->m_distanceLabelTxt->SetText(m_nextDistance > 0 ? std::to_string(m_nextDistance) : "");
  m_nextDistance -= kDistancePerPart;
}

void HR_TrackManager::PlaceObstacleIfDue(GameObject& part) {
  part.Get<HR_TrackPart>()->SetObstacle(m_partsToObstacle == 0);
  if (m_partsToObstacle != 0) return;
  m_partsToObstacle = Game().m_obstacleInterval;
  if (m_isIA) m_obstacles.push_back(part);
}

void HR_TrackManager::StartIA() {
  m_IAplaying = true;
  Game().PressRunButton(2);
  m_nextIAClick = kComputerFirstWait;
}

void HR_TrackManager::TapForComputer() {
  if (!m_isIA || Game().m_state != HR_STATE::GAME || !m_RunButton->m_isInteractable || !m_IAplaying) return;
  if (Time::Now() - m_lastSpeedSet + Clock::kTolerance < m_nextIAClick) return;
  Game().PressRunButton(2);
  m_nextIAClick = Game().m_IApressRates[RidingDifficulty()];
}

// Its track is upside down, so obstacles come from the world's left.
void HR_TrackManager::JumpForComputer() {
  if (m_obstacles.empty()) return;
  // The usual jump comes at 0.75 units. About half the time the draw after a jump shifts the next
  // one to somewhere between 0.5 and 1, so nearer the hurdle or farther from it.
  if (m_playerRT->Position().x - m_obstacles.front()->Position().x >= kComputerJumpDistance + extra) return;
  Game().m_jumpButtons[1]->PressButton();
  m_obstacles.pop_front();
  perc = Random::Int(0, 100);
  extra = perc >= 50 ? Random::Float(-kComputerJumpError, kComputerJumpError) : 0;
}

}  // namespace Skate
