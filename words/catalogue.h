#pragma once

namespace pendulums {

// Every text a user reads, in one language, in UTF-8 (the screen draws the characters its font
// has: code page 437, the Latin-1 letters and signs, Œ œ and Cyrillic). Where a text goes on the
// screen (row, column, colour) belongs to the screen that shows it; the catalogue keeps only the
// words. A language is one file that defines a Catalogue with designated initialisers, as
// english.cpp does, and words/language.h chooses among them.
//
// An entry named ...Format is a printf format: a language may move and reword around its
// conversions, but keeps them, in their order, as the English entry has them.
struct Catalogue {
  // The screen model's break prompt, on rows 24 and 25.
  const char* breakLine = "";
  const char* breakReturnLine = "";

  // The title screen, one line each, from the top.
  struct Title {
    const char* starsAbove = "";
    const char* name = "";
    const char* starsBelow = "";
    const char* by = "";
    const char* author = "";
    const char* chapter = "";
    const char* work = "";
  } title{};

  // The ten panels before the scenes, shown from one row down; a panel's lines end at the
  // first absent one.
  static constexpr int panelCount = 10;
  static constexpr int panelLinesMost = 5;
  struct Panel {
    const char* lines[panelLinesMost] = {};
  } panels[panelCount]{};

  // The closing screens: the book this illustrates, the book that tells more, the last notice.
  struct BookClosing {
    const char* designed = "";
    const char* illustrates = "";
    const char* starsAbove = "";
    const char* name = "";
    const char* starsBelow = "";
    const char* by = "";
    const char* authorYear = "";
  } bookClosing{};
  struct MoreClosing {
    const char* account = "";
    const char* foundIn = "";
    const char* book = "";
    const char* byAuthorYear = "";
  } moreClosing{};
  const char* closingNotice = "";

  // The laboratory, apart from its keys.
  struct Laboratory {
    const char* title = "";

    // The readout beside the trace, one line each: a model value, then what it is for rods of
    // L cm. Each number's %s is written to fit the readout's width (laboratory/fit_number.h).
    const char* amplitudeFormat = "";  // a, millimetres
    const char* driveFormat = "";      // w, hertz
    const char* dampingFormat = "";    // c, per second, N
    const char* timeFormat = "";       // t, seconds
    const char* paceFormat = "";       // a whole multiple, the rod length in cm
    const char* slowPaceFormat = "";   // the divisor of a fraction, the rod length in cm
    const char* paused = "";
    const char* pausedAtFormat = "";  // the stop time
    const char* running = "";
    const char* stable = "";
    const char* unstable = "";
    const char* largestMultiplierFormat = "";  // the modulus
    const char* largestMultiplierInfinite = "";
    const char* largestMultiplierNone = "";  // no multiplier found
    // What the tower is doing now (laboratory/tower_pose.h).
    const char* towerUp = "";
    const char* towerSwinging = "";
    const char* towerFallen = "";

    // The stability map: its title, how much of it is found, the axes and the legend.
    const char* mapTitleOneLinkFormat = "";  // links, c
    const char* mapTitleFormat = "";         // links, c
    const char* mapFoundFormat = "";         // percent
    const char* aHigh = "";
    const char* aName = "";
    const char* aMiddle = "";
    const char* aZero = "";
    const char* wZero = "";
    const char* w40 = "";
    const char* w80AndName = "";
    const char* w120 = "";
    const char* w160 = "";
    const char* millimetresName = "";  // names the a labels' millimetres
    const char* hertzName = "";        // names the row of the w labels' frequencies
    const char* legendStable = "";
    const char* legendUnstable = "";
    const char* legendClassical = "";
    const char* legendScenes = "";
    const char* legendNow = "";

    // The phase portrait and the trace of the angles: each box's title and, under them, the
    // axes' names and half ranges, each a power of two written as laboratory/lab_portrait_scale.h
    // writes it ("1/8").
    const char* portraitTitleFormat = "";   // rod
    const char* portraitAcrossFormat = "";  // the angle's half range
    const char* portraitUpFormat = "";      // the angular velocity's, then automatic or fixed
    const char* portraitAutomatic = "";
    const char* portraitFixed = "";
    const char* traceTitle = "";        // then each rod's number in its bob's colour
    const char* traceScaleFormat = "";  // the angle's half range, the seconds across

    // Why a setting of the command line or the page's address is refused, after the setting's
    // name and value; the settings' names themselves are not words.
    const char* settingsName = "";  // whose setting an unknown name is not
    const char* notLinkCount = "";
    const char* notInRangeFormat = "";      // the largest value, the least being 0
    const char* notInRangeFromFormat = "";  // the least value, the largest
    const char* notTilt = "";
    const char* notScene = "";
    const char* notSetting = "";
    const char* notPair = "";
    const char* tiltMismatchFormat = "";  // the angles, the links
    const char* oneAngleFormat = "";      // the count
    const char* anglesFormat = "";        // the count
    const char* oneLinkFormat = "";       // the count
    const char* linksCountFormat = "";    // the count
    const char* notSpin = "";
    const char* spinMismatchFormat = "";        // the angular velocities, the links
    const char* oneAngularVelocityFormat = "";  // the count
    const char* angularVelocitiesFormat = "";   // the count
    const char* notPortraitScale = "";
    // After a setting's name that the page's address or the command line gives a second time.
    const char* givenTwice = "";

    // In the readout in place of "running" once the state went non-finite, and on the renderer's
    // standard error, the first time and how many in all.
    const char* lostFormat = "";             // t
    const char* lostNoticeFormat = "";       // t
    const char* lostAgainNoticeFormat = "";  // how many times, the last t
    // A saved run's first line: links, a, w, c, the model time the rows span, the most kept.
    const char* runCsvCommentFormat = "";
    // In the key band while the window records: the seconds so far.
    const char* recordingFormat = "";

    // The tower panel: its title, the line of a scene loaded (its number, a, w, c) and what
    // each scene shows, 28 characters at most; the compare view's halves: each title (a, w, each
    // fitted), its verdict (the largest multiplier's modulus, fitted) and its pose now.
    const char* towerTitleOneLinkFormat = "";  // links
    const char* towerTitleFormat = "";         // links
    const char* sceneLineFormat = "";          // scene, a, w, c
    const char* sceneShows[10] = {};           // as the show's three rods do it
    const char* sceneOtherLinks = "";          // in their place for any other number of links
    const char* firstTowerTitleFormat = "";    // a, w
    const char* secondTowerTitleFormat = "";   // a, w
    const char* towerStableFormat = "";        // modulus
    const char* towerUnstableFormat = "";      // modulus
    const char* modulusInfinite = "";
    const char* modulusNone = "";
    const char* poseUp = "";
    const char* poseSwinging = "";
    const char* poseFallen = "";
    const char* notCompare = "";
  } lab{};

  // The words of one row of a mode's key table: the page's button and its tip, and the help's
  // keys and text ("" for a row that the row above tells too, its lines apart by '\n'), and the
  // laboratory's one-line key map's part; "" where the row has none.
  struct KeyWords {
    const char* label = "";
    const char* title = "";
    const char* helpKeys = "";
    const char* help = "";
    const char* keyLine = "";
  };
  // Row by row as laboratory/lab_key_table.cpp and presentation/presentation_key_table.cpp list
  // them, with the rest of the laboratory's help screen.
  struct Keys {
    KeyWords labPause, labStep, labFaster, labSlower, labKnockLeft, labKnockRight, labReset,
        labScene, labMoreLinks, labFewerLinks, labAUp, labADown, labAUpLarge, labADownLarge, labWUp,
        labWDown, labWUpLarge, labWDownLarge, labCUp, labCDown, labNextRod, labHelp, labLeave;
    KeyWords labLongerRods, labShorterRods;
    KeyWords labPortraitScale;
    KeyWords labCompare, labChooseTower;
    KeyWords labRecord;
    const char* labHelpTitle = "";
    KeyWords labPointer;
    // The help's pages after its keys: each part a title and lines apart by '\n', a '\f' where a
    // new page of it begins; and the last row of every page, how to turn it (the page, the
    // pages).
    const char* labHelpReadingTitle = "";
    const char* labHelpReading = "";
    const char* labHelpWhyTitle = "";
    const char* labHelpWhy = "";
    const char* labHelpPageFormat = "";
    const char* labHelpLastPageFormat = "";
    KeyWords presentationGoOn, presentationFaster, presentationSlower, presentationFullScreen,
        presentationStop;
    KeyWords presentationQuit, presentationPause, presentationSave;
  };
  Keys keys;

  // The three programs' --help and their one-line errors. The options' syntax (--scene K) is
  // the programs' own and not words; the help sets each option's explanation beside it, each
  // line after the first from the same column as the first, its lines apart by '\n', and sets
  // each paragraph as it stands. A message's reason follows the option or word it is about
  // and a colon or a space, as the English has it.
  struct Programs {
    const char* usage = "";  // before the synopsis; its next lines start under what follows it
    const char* stabilityUsage = "";

    // pendulums --help, from the top: what it is, the options, the laboratory.
    const char* about = "";
    const char* sceneOption = "";
    const char* windowOption = "";
    const char* paletteOption = "";
    const char* langOption = "";
    const char* versionOption = "";
    const char* helpOption = "";
    const char* labAbout = "";
    const char* linksOption = "";
    const char* aOption = "";
    const char* wOption = "";
    const char* cOption = "";
    const char* tiltOption = "";
    const char* spinOption = "";
    const char* lengthOption = "";
    const char* portraitOption = "";
    const char* compareOption = "";
    const char* a2Option = "";
    const char* w2Option = "";
    const char* stopAtOption = "";
    const char* keysParagraph = "";  // before the presentation's keys, each row's help, "; " apart
    const char* keysEnd = "";        // after them; the whole wrapped at 80 columns
    const char* labQuit = "";        // after the laboratory's help
    const char* exitStatus = "";

    // pendulums' one-line errors: the whole line around a reason; the reasons.
    const char* usageErrorFormat = "";          // the reason
    const char* needsValue = "";                // after --NAME
    const char* paletteNeedsNameFormat = "";    // after --palette: the palettes' names
    const char* paletteTakesFormat = "";        // after --palette: the palettes' names, the value
    const char* lastChoice = "";                // between the last two of the names a message lists
    const char* sceneNeedsNumber = "";          // after --scene
    const char* sceneTakesFormat = "";          // after --scene: the value
    const char* unknownOptionFormat = "";       // the option
    const char* unexpectedArgumentFormat = "";  // the argument
    const char* onlyForLabFormat = "";          // the option

    // pendulums-render --help, from the top: what it does, then each mode's words under its
    // synopsis, its own options' explanations set from column 24.
    const char* renderAbout = "";
    const char* renderScreen = "";
    const char* renderScene = "";
    const char* renderKeysOption = "";
    const char* renderPngOption = "";
    const char* renderTrajectoryOption = "";
    const char* renderGifOption = "";
    const char* renderPresentation = "";
    const char* renderLab = "";
    const char* renderStretchOption = "";
    const char* renderScaleOption = "";
    const char* renderPaletteOption = "";
    const char* renderLangOption = "";
    const char* toolVersionOption = "";
    const char* toolHelpOption = "";
    const char* renderEnd = "";

    // pendulums-stability --help: each option's explanation, then the end.
    const char* stabilityLinksOption = "";
    const char* stabilityAOption = "";
    const char* stabilityWOption = "";
    const char* stabilityGridOption = "";
    const char* stabilityCOption = "";
    const char* stabilityPngOption = "";
    const char* stabilityScaleOption = "";
    const char* stabilityCsvOption = "";
    const char* stabilityLangOption = "";
    const char* stabilityEnd = "";

    // The tools' one-line errors, each after "pendulums-render: " or "pendulums-stability: "
    // and, for most, the option and a colon: how the options are written, then what a value
    // is not (the value quoted), then what a mode needs and what goes with what.
    const char* unknownToolOption = "";
    const char* unexpectedToolArgument = "";     // after the argument
    const char* unexpectedAfterFlagFormat = "";  // after the argument: the option before it
    const char* takesNoValue = "";
    const char* needsFileName = "";
    const char* notToStandardOutput = "";
    const char* holdsControlFormat = "";  // the name
    const char* notEndingInFormat = "";   // the name, the extension
    const char* notWholeFormat = "";      // the value, the largest, the least being 1
    const char* standardOutputTaken = "";
    const char* notScreenFormat = "";   // the value
    const char* notSceneFormat = "";    // the value
    const char* notPaletteFormat = "";  // the value, the palettes' names
    const char* expectedKeyAtFrame = "";
    const char* keyNotPrintable = "";
    const char* expectedSingleKey = "";
    const char* frameMustBeFormat = "";     // the largest frame, the least being 1
    const char* twoKeysAtFormat = "";       // the frame
    const char* frameAfterLastFormat = "";  // the key's frame, the last frame
    const char* onlyWithSceneOrPresentation = "";
    const char* onlyWithScene = "";
    const char* onlyWithScreenOrScene = "";
    const char* onlyWithLab = "";
    const char* onlyWithPng = "";
    const char* onlyWithPngOrGif = "";
    const char* needsPng = "";
    const char* needsGif = "";
    const char* needsFrames = "";
    const char* needsOutput = "";
    const char* notWithScreenOrPresentation = "";
    const char* noMode = "";  // in the option's place
    const char* giveMode = "";
    const char* onlyOneMode = "";
    const char* sameFileFormat = "";  // the two options
    const char* terminalOutput = "";
    const char* notRangeFormat = "";      // the value, the largest MAX
    const char* notGridFormat = "";       // the value, the largest side
    const char* gridTooLargeFormat = "";  // the value, the most points
    const char* notDampingFormat = "";    // the value, the largest
    // On standard error when a stop signal ended a tool, and when standard output failed: the
    // program, the reason.
    const char* stopped = "";
    const char* standardOutputFailedFormat = "";
    // After "pendulums: " when no window or screen can be opened: the reason.
    const char* noDisplayFormat = "";
    // Why the page's address was refused before its settings were read: the most characters.
    const char* addressTooLongFormat = "";

    // The stability tool's report on standard output, a line each: the chain's normal-mode
    // frequencies (each number follows); the classical band (the lower edge's constant, the upper
    // edge); the grid (points along a and w, the ranges of a and w, c, the seconds taken, the
    // threads, points a second per thread), one thread or more; the stable points (how many, of
    // how many); and for each scene its number, a, w, c, the largest modulus and its verdict, then
    // where a is stable at its w and the classical band's edges there.
    const char* summaryModes = "";
    const char* summaryBandFormat = "";
    const char* summaryGridOneThreadFormat = "";
    const char* summaryGridFormat = "";
    const char* summaryStableFormat = "";
    const char* summarySceneFormat = "";
    const char* summaryStable = "";
    const char* summaryUnstable = "";
    const char* summaryIntervalFormat = "";
  } programs{};

  // The page's own words around the picture: its controls' labels, tips (...Tip) and names for
  // a screen reader (...Name), its hints, messages and what it says of the picture. Where a hint
  // names a key, the key stands between [ and ], as the page shows keys. Each %s or %d is
  // filled in order, as a printf format's.
  struct Page {
    const char* presentationPicture = "";  // the picture's name in the presentation
    const char* labPicture = "";           // and in the laboratory
    const char* controlsName = "";
    const char* laboratory = "";  // the button that opens the laboratory
    const char* laboratoryTip = "";
    const char* projector = "";  // the palette's button
    const char* projectorTip = "";
    const char* keysHint = "";
    const char* touchKeysHint = "";  // on a touch screen
    const char* labControlsName = "";
    const char* sceneListName = "";
    const char* sceneList = "";    // the scene list's title
    const char* sceneFormat = "";  // a scene in the list: its number
    const char* copyLink = "";
    const char* fullScreen = "";
    const char* leaveFullScreen = "";  // the same button while the page is full screen
    const char* labKeysHint = "";
    const char* labTouchKeysHint = "";
    // The folded part under the picture, in the laboratory and in the presentation.
    const char* valuesAndSaves = "";
    const char* saves = "";
    // The laboratory's typed values: the group, each value's label and unit (%s where the
    // unit in millimetres or hertz stands), and what a field says when it holds no number.
    const char* fieldsName = "";
    const char* linksField = "";
    const char* aField = "";
    const char* wField = "";
    const char* cField = "";
    const char* lengthField = "";
    const char* stopField = "";
    const char* aUnitFormat = "";  // a in millimetres
    const char* wUnitFormat = "";  // w in hertz
    const char* cUnit = "";
    const char* lengthUnit = "";
    const char* noStop = "";             // the stop field when empty
    const char* millimetresFormat = "";  // the number
    const char* hertzFormat = "";        // the number
    const char* typeNumber = "";
    const char* noLaboratory = "";
    // The save buttons.
    const char* savesName = "";
    const char* language = "";  // the label of the menu of languages, each named in its own
    const char* savePicture = "";
    const char* savePictureTip = "";
    const char* saveData = "";
    const char* saveDataTip = "";
    const char* saveMap = "";
    const char* saveMapTip = "";
    const char* record = "";
    const char* recordTip = "";
    const char* stopRecording = "";  // the record button while it records
    // When a run has ended, and its buttons.
    const char* presentationEnded = "";
    const char* labEnded = "";
    const char* startAgain = "";
    // The names of the laboratory's groups of buttons for one setting.
    const char* aGroup = "";
    const char* wGroup = "";
    const char* cGroup = "";
    const char* linksGroup = "";
    const char* lengthGroup = "";
    // What Copy link did: copied or only shown, a link or (from a page on disk) the settings.
    const char* copiedSettingsFormat = "";  // the settings
    const char* settingsFormat = "";        // the settings
    const char* linkCopiedFormat = "";      // the link
    const char* linkFormat = "";            // the link
    const char* addressRefusedFormat = "";  // why, as the settings' own messages say it
    // What a screen reader hears: the picture's name for each screen, then what a scene says.
    const char* demonstrationFormat = "";  // one of the four below
    const char* titleShownFormat = "";     // the title's lines
    const char* panelShownFormat = "";     // the panel's number from 1
    const char* sceneShownFormat = "";     // the scene's number
    const char* closingShownFormat = "";   // the closing screen's number from 1
    const char* sceneSpokenFormat = "";    // the scene's number
    const char* labNameFormat = "";        // the readout's verdict and pose lines
  } page{};

  // The hosts' own lines, shown beside the picture, never in it: the hint of the hosts' keys for
  // the presentation's first seconds, and the line while Pause holds the picture. The page's hint
  // leaves Ctrl+Q out: a tab cannot close itself, and the key is the browser's.
  struct HostLines {
    const char* hint = "";
    const char* pageHint = "";
    const char* paused = "";
    // What a save from the window did: the file's name and the folder; the first file's name,
    // the others' endings and the folder; or why it could not (the folder, the reason).
    const char* savedOneFormat = "";
    const char* savedThreeFormat = "";
    const char* cannotSaveFormat = "";
    // The page's on a touch screen, which has no keys to name, and in the laboratory when the
    // system asks for reduced motion.
    const char* touchHint = "";
    const char* touchPaused = "";
    const char* labReducedMotion = "";
  } hostLines{};

  // After "--lang" and the code it was given, quoted: the codes the programs know.
  const char* notLanguageFormat = "";  // the known codes, "en, fr, de, es, ru"
};

extern const Catalogue english;
extern const Catalogue french;
extern const Catalogue german;
extern const Catalogue spanish;
extern const Catalogue russian;

// The catalogue in force (words/language.h chooses it).
const Catalogue& words();

}  // namespace pendulums
