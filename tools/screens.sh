#!/usr/bin/env bash
# The gallery: a picture of every screen and pop-up of the game, in the order a player meets
# them, written into docs/screens/ with the page docs/screens.md that shows them. The pictures
# are the screenshot tests' own (the strict harness, the virtual clock, the software renderer,
# 640 x 960), halved to 320 x 480 so the committed pictures stay small. Run it after a layout or
# the art changes: bash tools/screens.sh   (BUILD=dir picks the build tree, build/asan by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/asan}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLVARO_BENCH=OFF > /dev/null
fi
cmake --build "$build" -j"${JOBS:-8}" --target shell_tests economy_tests ingame_tests smoke_tests challenges_tests halve_picture > /dev/null

# picture|test binary|test|title|what it shows
screens=(
  "splash|shell_tests|AppStart.TheSplashIsDrawnAtTheWindowCentre|Splash|The app's start while the level data loads."
  "home_screen|shell_tests|Hub.Screenshot|Hub|The home hub: tickets, the title, PLAY, challenges and the five round buttons."
  "welcome|economy_tests|ZeltoPopUpTest.OpensAndClosesAsTheHubAsks|Welcome|The first launch's welcome on the hub."
  "daily_reward|economy_tests|DailyRewardFlow.Screenshot|Daily reward|The day's reward waiting on the hub."
  "tutorial_popup|ingame_tests|TutorialLevel.ThePopUpsCoachAndMessageStandOverTheStadium|Tutorial|Level 1: the coach's first message over the dimmed stadium and board."
  "level_scene|smoke_tests|LevelScenePicture.StadiumBoardScoreBoardAndButtonsStandInTheirPlaces|Level|A level: stadium, batsman, score board, the board, home, pause and the power-up button."
  "powerup_panel_open|ingame_tests|PowerUpPanelTest.PictureOfTheOpenPanelWithThreeCards|Power-up cards|The power-up panel open over the stadium, its close button beside the pause button."
  "powerup_tutorial|ingame_tests|PowerUpTutorialTest.PictureOfTheDragPointerOverTheOpenPanel|Power-up tutorial|A card tutorial: the panel open on the taught card, the hand showing the drag onto the board."
  "pause_screen|ingame_tests|PauseScreenTest.PictureDarkensTheLevelAndMarksEachObjectiveAsItStandsAtEachPause|Pause|The pause pop-up with the level's bonus stars and the volume sliders."
  "pause_help|ingame_tests|PauseScreenTest.HelpThenBackThenQuitThenNoComesBackToThePausedLevel|How to play|The pause pop-up's help page."
  "pause_quit|ingame_tests|PauseScreenTest.HelpThenBackThenQuitThenNoComesBackToThePausedLevel|Quit level|The question before a level is left."
  "result_won_three_stars|ingame_tests|PostGameScreenTest.PictureOfAWonLevelWithThreeStars|Level won|The result of a won level: stars, the runs scored, the reward, map, replay and next."
  "result_card_unlocked|ingame_tests|PostGameScreenTest.PictureOfAPowerUpCardUnlockedByTheWin|New power-up|A win that opens a new power-up card, shown over the result."
  "result_lost|ingame_tests|PostGameScreenTest.PictureOfALostLevel|Level lost|The result of a lost level: what was still needed, map, replay and next."
  "result_lost_tutorial|ingame_tests|PostGameScreenTest.PictureOfALostTutorialLevelWithItsTutorialPopUp|Tip after a lost tutorial level|A lost tutorial level: the level's tip, map and replay."
  "rate_us|shell_tests|RateUsPopUp.LaterClicksClosesAndComesBackSureOpensTheStoreOnce|Rate us|The question after a won level."
  "loading_overlay|shell_tests|LoadingOverlay.LoadsScaledWithItsClipsAndShowsATipDrawnAtRandom|Loading|The overlay between the map and a level, with a tip."
  "level_map_area1|shell_tests|MapCells.PicturesOfAreaOneAndOfALockedArea|Level map|The first area of the map with its level cells."
  "level_start_popup|ingame_tests|PreGameScreenTest.PictureShowsTheEarnedStarsInGoldAndATickOrCrossPerObjective|Level start|The level start pop-up on the map: target, balls, wickets and bonus stars."
  "level_map_locked_area|shell_tests|MapCells.PicturesOfAreaOneAndOfALockedArea|Locked area|An area of the map still locked."
  "tickets_popup|economy_tests|FriendsPopUpsOnScreen.TicketsPopUpMainPanel|Tickets|The tickets pop-up: packs and asking friends."
  "tickets_ask_friends|economy_tests|FriendsPopUpsOnScreen.TicketsPopUpReceivedAndAskFriendsPanels|Ask friends|Asking friends for tickets, all of them chosen."
  "tickets_received|economy_tests|FriendsPopUpsOnScreen.TicketsPopUpReceivedAndAskFriendsPanels|Received tickets|Tickets friends sent, waiting to be accepted."
  "store|economy_tests|Store.Screenshot|Store|Ticket packs and power-up cards to buy (one card locked)."
  "fb_loading|shell_tests|FbLoadingTest.PictureOfTheWait|Waiting for friends|The wait while the friends' lists arrive."
  "gift_popup_rows|economy_tests|FriendsPopUpsOnScreen.GiftPopUpWithItsFriendRows|Gifts|Sending gifts to friends, the chosen ones ticked."
  "gift_popup_received|economy_tests|FriendsPopUpsOnScreen.GiftPopUpReceivedPanel|Received gifts|Gifts friends sent, waiting to be claimed."
  "settings|economy_tests|Settings.Screenshot|Settings|Music, sound, notifications and the links."
  "challenge_login_popup|shell_tests|EntryPopUps.Screenshot|Challenges: log in|CHALLENGE on the hub before the player has logged in."
  "challenges_invite|challenges_tests|Invite.Screenshot|Challenges: first time|The first visit: play a bot or invite friends."
  "challenge_picker|challenges_tests|OpponentPicker.ThePickerOnScreen|Challenge hub: opponents|The challenge hub's first tab: friends and bots to challenge, two of them picked."
  "challenge_hub_pending|challenges_tests|HubTest.TheHubWithPendingCellsOnScreen|Challenge hub: pending|Challenges to play and answers won or lost."
  "challenge_difficulty_selector|challenges_tests|ChallengeStart.MediumShowsTheVersusScreenStartsTheLevelAndEndsInTheSentPopUp|Challenge: difficulty|A new challenge: easy, medium or hard."
  "challenge_versus_screen|challenges_tests|ChallengeStart.MediumShowsTheVersusScreenStartsTheLevelAndEndsInTheSentPopUp|Challenge: versus|The player and the opponents before the challenge level starts."
  "challenge_sent_popup|challenges_tests|ChallengeGame.ANewChallengeIsSentToFriendAndBotAndTheSentPopUpComesIn|Challenge sent|The runs and balls the opponents must beat."
  "challenge_received_popup|challenges_tests|ChallengeStart.DeclineDropsOnlyTheShownRecordAndSendsNothing|Challenge received|A challenge from an opponent, to accept or decline."
  "challenge_won_popup|challenges_tests|ChallengeGame.AWonAnswerIsSentSettledOnceAndShowsTheWonPopUp|Challenge won|An accepted challenge won: both players and their wins."
  "challenge_lost_popup|challenges_tests|ChallengeGame.ALostAnswerCountsALossAndShowsTheLostPopUp|Challenge lost|An accepted challenge lost."
  "challenge_stats|challenges_tests|Stats.Screenshot|Challenge stats|The player's level, wins and losses, and each rival's score."
  "game_quit|shell_tests|GameQuitPopUp.OpensOnceAnswersNoAndYes|Leave the game|The back key's question on the hub."
)

# Every test that draws a picture of the list, once per binary.
declare -A filters
for s in "${screens[@]}"; do
  IFS='|' read -r picture binary test title what <<< "$s"
  case ":${filters[$binary]:-}:" in *":$test:"*) ;; *) filters[$binary]="${filters[$binary]:+${filters[$binary]}:}$test" ;; esac
done
shots="$build/screenshots"
for binary in "${!filters[@]}"; do
  (cd "$build/tests" && "./$binary" --gtest_filter="${filters[$binary]}" > /dev/null) ||
    { echo "screens: $binary --gtest_filter=${filters[$binary]} failed" >&2; exit 1; }
done

out=docs/screens
rm -rf "$out"
mkdir -p "$out"
page=docs/screens.md
{
  echo "# Every screen, in the order a player meets them"
  echo
  echo "Written by \`bash tools/screens.sh\` from the screenshot tests (640 × 960, shown here at half"
  echo "size); run it again after a layout or the art changes. The placeholder art is generated at"
  echo "build time (\`tools/artgen\`)."
  echo
} > "$page"
n=0
for s in "${screens[@]}"; do
  IFS='|' read -r picture binary test title what <<< "$s"
  n=$((n + 1))
  name=$(printf '%02d-%s.png' "$n" "${picture//_/-}")
  "$build/tools/screens/halve_picture" "$shots/$picture.png" "$out/$name"
  printf '## %d. %s\n\n![%s](screens/%s)\n\n%s\n\n' "$n" "$title" "$title" "$name" "$what" >> "$page"
done
echo "screens: $n pictures in $out, the page $page"
