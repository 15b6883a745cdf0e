// Names for the numbers of the phrase table (phrase_data.cpp). The value of
// each name is the phrase's number, which files, messages and the event log
// keep; the names say what the English text says.
#pragma once

namespace tarkhal::phrase {

// The setup screen.
inline constexpr int Player = 0;
// The six army names sit at 1 to 6 in the order red, green, blue, yellow, purple, gray, and
// armyName depends on that run staying unbroken.
inline constexpr int RedArmy = 1; // "The Red Army ", the first of the six army names
inline constexpr int HumanPlayer = 7;
inline constexpr int AverageComputer = 8;
inline constexpr int SmartComputer = 9;
inline constexpr int Players = 10;
inline constexpr int FirstPlayer = 11;
inline constexpr int Random = 12;
inline constexpr int PlayerOne = 13;
inline constexpr int Cards = 14;
inline constexpr int Hidden = 15;
inline constexpr int CardsNone = 16;
inline constexpr int CardsFixed = 17;
inline constexpr int Maximum = 18;
inline constexpr int WarOptions = 19;
inline constexpr int Missions = 20;
inline constexpr int LimitSupplyLines = 21;
inline constexpr int OptimiseDefenceDice = 22;
inline constexpr int FastWar = 23;
inline constexpr int FastDice = 24;
inline constexpr int BorderShowsColor = 25;
inline constexpr int DeclareWar = 26;
inline constexpr int CancelSetUp = 27;
inline constexpr int RemotePlayer = 28;
inline constexpr int SupplyLines = 30;
// Names are grouped by the screen they belong to, not by number, so a group's numbers need not be
// consecutive; numbers 177 to 188 belong with the setup screen.
inline constexpr int CardsIncreasing = 177;
inline constexpr int Capture = 178;
inline constexpr int NoSupplyLines = 179;
inline constexpr int DistributeExtraUnits = 186;
inline constexpr int ExtraUnits = 188;

// The setup screen's tool tips.
inline constexpr int PlayerOptionBoxFor = 150;
inline constexpr int CountriesArmyStartsWith = 151;
inline constexpr int ChangeStartingCountries = 152;
inline constexpr int ChangeStartingPlayers = 153;
inline constexpr int HowManyPlayers = 154;
inline constexpr int RandomFirstPlayer = 155;
inline constexpr int RedArmyIsFirst = 156;
inline constexpr int CardsOptionBox = 157;
inline constexpr int OthersCannotSeeCards = 158;
inline constexpr int CardsNotIssued = 159;
inline constexpr int CardValueDoesNotChange = 160;
inline constexpr int CardValueIncreases = 161;
inline constexpr int SetsMaximumCardValue = 162;
inline constexpr int WarOptionsBox = 163;
inline constexpr int SecretMissionsIssued = 164;
inline constexpr int LimitsArmyMovements = 165;
inline constexpr int LookAtAttackDice = 166;
inline constexpr int ComputerSpeed = 167;
inline constexpr int DiceSpeed = 168;
inline constexpr int BorderFlashesColor = 169;
inline constexpr int StartNewWar = 170;
inline constexpr int ExitWithPreviousSettings = 171;
// The English text of 176 uses a typographic apostrophe, which takes more than one byte in UTF-8.
inline constexpr int CaptureCardsOnWipeOut = 176;
inline constexpr int NoMovementRestrictions = 180;
inline constexpr int ExtraUnitsDistributed = 187;

// The menus.
inline constexpr int MenuFile = 31;
inline constexpr int MenuNewWar = 32;
inline constexpr int MenuExit = 33;
inline constexpr int MenuOptions = 38;
inline constexpr int MenuFastWar = 39;
inline constexpr int MenuFastDice = 40;
inline constexpr int MenuBorderColor = 41;
inline constexpr int Menu3DDisplay = 42;
inline constexpr int MenuAutoScroll = 43;
inline constexpr int MenuMissions = 46;
inline constexpr int MenuSeeMission = 47;
inline constexpr int MenuHelp = 49;
inline constexpr int MenuContents = 50;
inline constexpr int MenuIndex = 51;
inline constexpr int MenuHomePage = 52;
// MenuOpenWar is 144, which lies among the numbers the war files' dialogs use. The value, not its
// place in the numbering, ties a name to its text.
inline constexpr int MenuOpenWar = 144;
inline constexpr int MenuReshuffleNotice = 172;
inline constexpr int MenuSelectLanguage = 173;
inline constexpr int MenuStartTurnAgain = 174;
inline constexpr int MenuResetWar = 175;
inline constexpr int MenuToolBox = 201;

// The tool box's tool tips.
inline constexpr int ToolNewWar = 202;
inline constexpr int ToolResetWar = 203;
inline constexpr int ToolOpen = 204;
inline constexpr int ToolSave = 205;
inline constexpr int ToolFastWar = 206;
inline constexpr int ToolFastDice = 207;
inline constexpr int ToolAutoScroll = 208;
inline constexpr int ToolStartTurnAgain = 209;
inline constexpr int ToolHelp = 210;

// The war files' dialogs.
inline constexpr int AvailableWars = 142;
inline constexpr int Delete = 143;
inline constexpr int MakeDefaultWar = 145;
inline constexpr int Description = 146;
inline constexpr int SaveWarAs = 147;
inline constexpr int TitleOfWar = 148;
inline constexpr int SaveCommand = 149;
inline constexpr int OpenWar = 194;
inline constexpr int OpenCommand = 200;

// The board's buttons.
inline constexpr int Transfer = 58;
inline constexpr int AttackCommand = 59;
inline constexpr int MoveCommand = 60;
inline constexpr int PassCommand = 61;
inline constexpr int Exchange = 62;
inline constexpr int Cancel = 63;
inline constexpr int TransferAll = 184;

// The lines of the information panel.
inline constexpr int Attacks = 64;
inline constexpr int ClickDefender = 65;
inline constexpr int YouHave = 70;
inline constexpr int UnitsToPlace = 71;
inline constexpr int ClickDestination = 72;
inline constexpr int Moves = 73;
inline constexpr int To = 74;
inline constexpr int With = 101;
// Units and Unit are the plural and singular endings that follow a count. For example, a count of
// 1 takes Unit (" unit.") and a count of 3 takes Units (" units."). In Italian both read "
// unità.".
inline constexpr int Units = 102; // " units."
inline constexpr int Unit = 103;  // " unit."
inline constexpr int ClickAttacker = 104;
inline constexpr int UnitToPlace = 105;
inline constexpr int From = 107;
inline constexpr int ClickSource = 108;
inline constexpr int ClickAttackers = 109;
// RetreatsNoUnitsFrom carries the 0 inside its own text. Retreats, UnitsFrom and UnitFrom are
// pieces that go around a count.
inline constexpr int RetreatsNoUnitsFrom = 110;
inline constexpr int Retreats = 111;
inline constexpr int UnitsFrom = 112;
inline constexpr int UnitFrom = 113;
inline constexpr int UnitsLeft = 114;
inline constexpr int UnitLeft = 115;
inline constexpr int ArmysTurn = 129; // "'s turn."
inline constexpr int CheckingCards = 130;
inline constexpr int MustTradeCards = 131;
inline constexpr int CurrentValue = 181;
// In both languages the text of Paused starts with a line end ("\r\n").
inline constexpr int Paused = 214;

// The victory texts.
inline constexpr int HasWonTheGame = 66;
inline constexpr int ByOccupyingAndHolding = 67;
// TwentyFourCountries has the number 24 written into its text in both languages, so it takes no
// count of its own.
inline constexpr int TwentyFourCountries = 68;
inline constexpr int ByWipingOut = 69;
inline constexpr int ByDominatingTheWorld = 100;

// The missions.
inline constexpr int MissionConquerTheWorld = 75;
inline constexpr int MissionWipeOut = 76;
// Missions 7 to 13 read phrases 77 to 83 through missionGoal, and 83 is the mission to hold any 24
// countries. A phrase inserted between 77 and 83 would shift every mission after it.
inline constexpr int MissionAsiaAndSouthAmerica = 77; // the first of missions 7..13

// The answers to a look at another army's mission.
inline constexpr int Sprung = 119;
inline constexpr int CaughtSpying = 120;
inline constexpr int StopPeeking = 121;
inline constexpr int NoMyMission = 122;
inline constexpr int Conspiracy = 123;
inline constexpr int ClassifiedInformation = 124;
inline constexpr int No = 125;
inline constexpr int FinishYourOwnMission = 126;
inline constexpr int SpyingNotTolerated = 127;
inline constexpr int IntolerableSpecies = 128;
// The text starts with a blank because it is a piece that follows an army name.
inline constexpr int WantsMissionSecret = 190;

// Messages and questions.
inline constexpr int HighColorFor3D = 84;
inline constexpr int Warning = 85;
inline constexpr int ReallyQuit = 99;
inline constexpr int CountryBelongsTo = 116;
inline constexpr int WhichHasValueOf = 117;
inline constexpr int CurrentlyOccupiedBy = 118;
inline constexpr int TradeCardsFor = 132;
inline constexpr int UnitsQuestion = 133; // " units?"
inline constexpr int ReshufflingCards = 134;
inline constexpr int UsedCardsReshuffled = 135;
inline constexpr int DontShowAnyMore = 136;
inline constexpr int NeedMorePlayers = 137;
inline constexpr int CountriesLeft = 138;
inline constexpr int SettingUpBoard = 139;
inline constexpr int WantsToKeepGoing = 189;
inline constexpr int ReallyQuitWar = 191;
inline constexpr int SureToDelete = 192;
inline constexpr int AreYouSure = 193;
inline constexpr int InterruptRequest = 196;
inline constexpr int Version = 197;

// Army a (1..6) is named by phrase RedArmy - 1 + a.
constexpr int armyName(int army) {
    // For example, armyName(1) is 1 (The Red Army) and armyName(6) is 6 (The Gray Army). The range
    // is not checked: army 0 gives 0 (Player) and army 7 gives 7 (HumanPlayer), so callers keep
    // army within 1..6.
    return RedArmy - 1 + army;
}

// Mission m (7..13), conquer and hold, reads phrase MissionAsiaAndSouthAmerica - 7 + m.
constexpr int missionGoal(int mission) {
    // missionGoal(7) is 77 and missionGoal(13) is 83. A mission below 7 has no phrase here:
    // mission 6 would give 76 (MissionWipeOut), so callers use this only for missions 7..13.
    return MissionAsiaAndSouthAmerica - 7 + mission;
}

} // namespace tarkhal::phrase
