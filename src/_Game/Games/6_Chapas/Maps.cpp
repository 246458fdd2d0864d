/*
 * Describes the three race maps as plain data: the legs of the road, the bumpers, the props and
 * the litter. In each map the turns add up to zero and the heading never passes 90 degrees to
 * either side, so the road ends pointing up as it began and never runs back down. Each is about
 * 6600 pixels long and opens and closes with a straight of at least 800.
 */
#include "_Game/Games/6_Chapas/Maps.h"

namespace Chapas {
namespace {

using enum Prop::Motion;

// Long easy curves between the sunshades.
MapDef Shore() {
  // The tightest bends here turn 100 degrees over 1000 pixels, a radius of about 573. A radius
  // below half the road's width would fold the inner edge over itself.
  return {
      .name = "shore",
      .legs = {{800}, {500, -45}, {450}, {1000, 95}, {450}, {1000, -100}, {350}, {800, 80}, {350, -30}, {900}},
      .bumpers = {{"ball", 1500, 190}, {"bucket", 2350, -170}, {"ball", 3700, -190}, {"bucket", 5000, 160}},
      .props =
          {{"sunshade", Sways}, {"castle"}, {"crab", Wanders}, {"pool"}, {"towel"}, {"gull", Sways}, {"crab", Wanders}},
      .litter = {"starfish", "shell", "pebbles"}};
}

// A jetty with square corners.
MapDef Lagoon() {
  // A corner of 90 degrees over 620 pixels has a radius of about 395, much tighter than on the
  // shore.
  return {.name = "lagoon",
          .tide = {26, 10},
          .legs = {{800},
                   {620, 90},
                   {350},
                   {620, -90},
                   {300},
                   {620, -90},
                   {900},
                   {620, 90},
                   {250},
                   {350, 40},
                   {350, -40},
                   {800}},
          .bumpers = {{"buoy", 1250, 245}, {"buoy", 2150, -245}, {"ball", 3750, 150}, {"buoy", 4550, 245}},
          .props = {{"boat", Floats},
                    {"fish", Wanders},
                    {"island"},
                    {"turtle", Wanders},
                    {"swim-ring", Floats},
                    {"fish", Wanders}},
          .litter = {"coral", "bubbles"}};
}

// A slalom through the palms, and then one great hook.
MapDef Grove() {
  // The hook swings the heading from -55 to 85 over 1300 pixels; the later turn of -85 brings it
  // back to straight up.
  return {
      .name = "grove",
      .legs =
          {{800}, {420, -60}, {780, 115}, {780, -115}, {420, 60}, {400, -55}, {1300, 140}, {250}, {620, -85}, {800}},
      .bumpers = {{"coconut", 1600, 150}, {"coconut", 2400, -150}, {"coconut", 3900, 130}, {"ball", 5300, -200}},
      .props = {{"palm", Sways},
                {"hut"},
                {"hibiscus", Sways},
                {"palm", Sways},
                {"gull", Sways},
                {"surfboards"},
                {"hibiscus", Sways}},
      .litter = {"tuft", "shell", "tuft", "pebbles"}};
}

}  // namespace

// The race controller draws a number from 1 to its own kMapCount of 3, so a map added here needs
// that count and CheckpointsOf to grow with it.
std::vector<MapDef> Maps() { return {Shore(), Lagoon(), Grove()}; }

}  // namespace Chapas
