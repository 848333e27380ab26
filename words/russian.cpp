/*
 * Holds the Russian catalogue as one constant object, with no code of its own. The language table
 * takes its address, and words() returns it while Russian is in force, so its texts reach the
 * screens, the laboratory, the help and the messages without being copied. They are of two kinds:
 * plain texts, and printf-style patterns whose conversions are filled in where they are used. The
 * source has to be read as UTF-8, and a Cyrillic letter takes two bytes there, so the byte length
 * of a text is not its width: "Пауза" is 10 bytes but 5 columns by columnsOf.
 */
#include "words/catalogue.h"

namespace pendulums {

// constinit makes the compiler refuse an initialiser that needs code at start-up, so the texts are
// ready before any dynamic initialisation. Designated initialisers must follow the order in which
// the members are declared. In a pattern keep the conversions' number, order and types when
// rewording, and write a literal percent sign as %%: "%3d%%" with 7 gives "  7%". Count patterns
// are a bare %d because the noun stands before the number, as in "звеньев %s", which suits 1 and 5
// alike. Adjacent literals join with nothing between them, so a needed space or '\n' must be
// inside the quotes.
constinit const Catalogue russian = {
    .breakLine = "*Прервано*",
    .breakReturnLine = "Нажмите любую клавишу для возврата в систему",
    .title =
        {
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "*****************",
            .by = "автор",
            .author = "Merrow Quaile",
            .chapter = "Программа к главе пятнадцатой:",
            .work = "Перевёрнутая башня из маятников",
        },
    .panels =
        {
            {
                .lines =
                    {
                        "Три стержня маятника соединены шарнирами,",
                        "а один из них закреплён в точке подвеса...",
                    },
            },
            {
                .lines =
                    {
                        "Маятники, в принципе, можно перевернуть",
                        "вверх ногами и уравновесить один",
                        "на другом, если только они стоят",
                        "СТРОГО вертикально.....",
                    },
            },
            {
                .lines =
                    {
                        "Но в этом положении они",
                        "безнадёжно НЕУСТОЙЧИВЫ.",
                        "Малейшее возмущение",
                        "заставит их упасть.....",
                    },
            },
            {
                .lines =
                    {
                        "И всё же, по теореме на странице 152,",
                        "их можно сделать устойчивыми",
                        "в перевёрнутом положении, если очень",
                        "быстро колебать точку подвеса вверх",
                        "и вниз с малой амплитудой....",
                    },
            },
            {
                .lines =
                    {
                        "Колебания подвеса так малы и быстры,",
                        "что в анимации их трудно разглядеть.",
                        "Вот предыдущий эпизод, сильно",
                        "замедленный...",
                    },
            },
            {
                .lines =
                    {
                        "Маятники на вибрирующем подвесе",
                        "выдерживают довольно сильные возмущения",
                        "и, покачиваясь, постепенно возвращаются",
                        "в перевёрнутое положение.....",
                    },
            },
            {
                .lines =
                    {
                        "Вот ещё один пример....",
                    },
            },
            {
                .lines =
                    {
                        "Однако достаточно сильное возмущение",
                        "неизбежно их опрокинет.....",
                    },
            },
            {
                .lines =
                    {
                        "При некоторых условиях маятники могут",
                        "избежать падения иначе: они исполняют",
                        "любопытный танец вокруг",
                        "перевёрнутого положения...",
                    },
            },
            {
                .lines =
                    {
                        "Вот тот же танец ещё раз,",
                        "в замедленной съёмке.....",
                    },
            },
        },
    .bookClosing =
        {
            .designed = "Эта программа создана как",
            .illustrates = "иллюстрация к главе 15 книги",
            .starsAbove = "*****************",
            .name = "Quandelorvinshire",
            .starsBelow = "****************",
            .by = "автор",
            .authorYear = "Merrow Quaile 2OO2",
        },
    .moreClosing =
        {
            .account = "Чуть более техническое изложение",
            .foundIn = "можно найти в главе 12 книги",
            .book = "Maxims of Moving Lines",
            .byAuthorYear = "автор Merrow Quaile, 1997",
        },
    .closingNotice = "Нажмите любую клавишу, чтобы завершить программу.",
    .lab =
        {
            .title = "Лаборатория: башня из маятников на вибрирующем подвесе",
            .amplitudeFormat = "a %s = %s mm",
            .driveFormat = "w %s = %s Hz",
            .dampingFormat = "c %s = %s/s  N %d",
            .timeFormat = "t %s = %s s",
            .paceFormat = "темп %d  L %s cm",
            .slowPaceFormat = "темп 1/%d  L %s cm",
            .paused = "пауза",
            .pausedAtFormat = "пауза при t = %s",
            .running = "идёт",
            .stable = "вертикаль устойчива",
            .unstable = "вертикаль неустойчива",
            .largestMultiplierFormat = "макс. |мульт.| %s",
            .largestMultiplierInfinite = "макс. |мульт.| inf",
            .largestMultiplierNone = "макс. |мульт.| -",
            .towerUp = "башня: стоит",
            .towerSwinging = "башня: качается",
            .towerFallen = "башня: упала",
            .mapTitleOneLinkFormat = "устойч. вертикали, N %d, c %.3g",
            .mapTitleFormat = "устойч. вертикали, N %d, c %.3g",
            .mapFoundFormat = "%3d%%",
            .aHigh = "0.12",
            .aName = "  a",
            .aMiddle = "0.06",
            .aZero = "0",
            .wZero = "0",
            .w40 = "40",
            .w80AndName = "80  w",
            .w120 = "120",
            .w160 = "160",
            .millimetresName = "mm",
            .hertzName = "Hz",
            .legendStable = "уст.",
            .legendUnstable = "неуст.",
            .legendClassical = "классич.",
            .legendScenes = "o сцены",
            .legendNow = "+ тут",
            .portraitTitleFormat = "стержень %d",
            .portraitAcrossFormat = "→угол ±%s",
            .portraitUpFormat = "↑угл. ск. ±%s, %s",
            .portraitAutomatic = "авто",
            .portraitFixed = "фикс.",
            .traceTitle = "углы",
            .traceScaleFormat = "↑±%s →%d s",
            .settingsName = "лаборатория",
            .notLinkCount = "не является целым числом от 1 до 5",
            .notInRangeFormat = "не является числом от 0 до %g",
            .notInRangeFromFormat = "не является числом от %g до %g",
            .notTilt = "не является списком от одного до пяти чисел T1,T2,...",
            .notScene = "не является номером сцены от 0 до 9",
            .notSetting =
                "не является параметром (links, a, w, c, tilt, spin, scene, length, scale)",
            .notPair = "не имеет вида name=value",
            .tiltMismatchFormat = "tilt: углов %s, звеньев %s; нужно по одному на звено",
            .oneAngleFormat = "%d",
            .anglesFormat = "%d",
            .oneLinkFormat = "%d",
            .linksCountFormat = "%d",
            .notSpin = "не является списком от одного до пяти чисел W1,W2,...",
            .spinMismatchFormat = "spin: угловых скоростей %s, звеньев %s; нужно по одной на звено",
            .oneAngularVelocityFormat = "%d",
            .angularVelocitiesFormat = "%d",
            .notPortraitScale = "не имеет вида A,W: полудиапазоны портрета, степени двойки, "
                                "для угла от 1/64 до 4, "
                                "для угловой скорости от 1/64 до 64",
            .givenTwice = "задан дважды",
            .lostFormat = "сбой, t %s; сброс",
            .lostNoticeFormat =
                "при t = %.2f движение вышло за пределы возможностей интегратора; башня "
                "поставлена заново",
            .lostAgainNoticeFormat = "всего сбоев движения: %d, последний при t = %.2f",
            .runCsvCommentFormat = "# прогон лаборатории pendulums: звеньев %d, a %g, w %g, c %g, "
                                   "последние %.2f ед. модельного времени (не более %.0f)",
            .recordingFormat = "ЗАПИСЬ %.1f s",
            .towerTitleOneLinkFormat = "башня из %d звена",
            .towerTitleFormat = "башня из %d звеньев",
            .sceneLineFormat = "сцена %d: a %g w %g c %g",
            .sceneShows =
                {
                    "качаются, подвес неподвижен",
                    "стоит СТРОГО вертикально",
                    "малейший толчок: падает",
                    "вибрация подвеса: стоит",
                    "как 3 (показ его замедляет)",
                    "сильный толчок: возвращается",
                    "другой толчок: возвращается",
                    "толчок сильнее: падает",
                    "танец вокруг вертикали",
                    "как 8 (показ его замедляет)",
                },
            .sceneOtherLinks = "(в показе с 3 стержнями)",
            .firstTowerTitleFormat = "+ a %s w %s",
            .secondTowerTitleFormat = "x a %s w %s",
            .towerStableFormat = "уст. %s",
            .towerUnstableFormat = "неуст. %s",
            .modulusInfinite = "inf",
            .modulusNone = "-",
            .poseUp = "стоит",
            .poseSwinging = "качается",
            .poseFallen = "упала",
            .notCompare = "не равно 0 (выкл.) или 1 (вкл.)",
        },
    .keys =
        {
            .labPause =
                {
                    .label = "Пауза",
                    .title = "Пауза или пуск",
                    .helpKeys = "Space",
                    .help = "пауза или дальше",
                    .keyLine = "Spc стоп",
                },
            .labStep =
                {
                    .label = "Шаг",
                    .title = "Шаги одного кадра во время паузы",
                    .helpKeys = ".",
                    .help = "на паузе: шаги одного кадра (0.03 ед. времени при темпе 1)",
                },
            .labFaster =
                {
                    .label = "Быстрее",
                    .helpKeys = "+ -",
                    .help = "быстрее, медленнее: темп от 1/16 до 16, числом шагов на кадр",
                    .keyLine = "+- темп",
                },
            .labSlower =
                {
                    .label = "Медленнее",
                },
            .labKnockLeft =
                {
                    .label = "Толк влево",
                    .title = "Толкнуть башню влево",
                    .helpKeys = "[ ]",
                    .help = "толкнуть башню влево, вправо: угловая скорость верхнего\n"
                            "стержня меняется на 1 (или стрелки влево, вправо)",
                    .keyLine = "[] толк",
                },
            .labKnockRight =
                {
                    .label = "Толк вправо",
                    .title = "Толкнуть башню вправо",
                },
            .labReset =
                {
                    .label = "Сброс",
                    .title = "Назад к вертикали, чуть наклонив, в покое",
                    .helpKeys = "r",
                    .help = "назад к вертикали, чуть наклонив, в покое, t = 0",
                    .keyLine = "r сброс",
                },
            .labScene =
                {
                    .helpKeys = "0-9",
                    .help = "сцена K: её a, w, c, углы и угловые скорости",
                    .keyLine = "0-9 сцена",
                },
            .labMoreLinks =
                {
                    .label = "Звенья +",
                    .title = "Ещё звено",
                    .helpKeys = "n N",
                    .help = "на звено больше, меньше (от 1 до 5)",
                    .keyLine = "nN звено",
                },
            .labFewerLinks =
                {
                    .label = "Звенья −",
                    .title = "Звеном меньше",
                },
            .labAUp =
                {
                    .label = "a +",
                    .title = "a больше на 0.001",
                    .helpKeys = "a z",
                    .help = "a больше, меньше на 0.001  A Z   на 0.01",
                    .keyLine = "az",
                },
            .labADown =
                {
                    .label = "a −",
                    .title = "a меньше на 0.001",
                },
            .labAUpLarge =
                {
                    .label = "a ++",
                    .title = "a больше на 0.01",
                },
            .labADownLarge =
                {
                    .label = "a −−",
                    .title = "a меньше на 0.01",
                },
            .labWUp =
                {
                    .label = "w +",
                    .title = "w больше на 1",
                    .helpKeys = "w x",
                    .help = "w больше, меньше на 1      W X   на 10",
                    .keyLine = "wx",
                },
            .labWDown =
                {
                    .label = "w −",
                    .title = "w меньше на 1",
                },
            .labWUpLarge =
                {
                    .label = "w ++",
                    .title = "w больше на 10",
                },
            .labWDownLarge =
                {
                    .label = "w −−",
                    .title = "w меньше на 10",
                },
            .labCUp =
                {
                    .label = "c +",
                    .title = "c больше на 0.05",
                    .helpKeys = "c v",
                    .help = "c больше, меньше на 0.05",
                    .keyLine = "cv",
                },
            .labCDown =
                {
                    .label = "c −",
                    .title = "c меньше на 0.05",
                },
            .labNextRod =
                {
                    .label = "След. стержень",
                    .title = "Следующий стержень в портрете",
                    .helpKeys = "p",
                    .help = "следующий стержень в фазовом портрете",
                },
            .labHelp =
                {
                    .label = "Справка",
                    .helpKeys = "F1 ?",
                    .help = "эта справка; ? Space PgDn или касание - дальше, PgUp - назад",
                    .keyLine = "? помощь",
                },
            .labLeave =
                {
                    .label = "Выход",
                    .helpKeys = "Esc",
                    .help = "выход",
                },
            .labLongerRods =
                {
                    .label = "Длина +",
                    .title = "Длиннее: следующая из 1, 2, 5 ... 500 cm",
                    .helpKeys = "l L",
                    .help = "длина стержня больше, меньше: 1 2 5 10 20 50 100 200 500 cm",
                    .keyLine = "lL",
                },
            .labShorterRods =
                {
                    .label = "Длина −",
                    .title = "Короче: следующая из 500, 200, 100 ... 1 cm",
                },
            .labPortraitScale =
                {
                    .label = "Масштаб",
                    .title = "Масштаб портрета: закрепить или автоматический",
                    .helpKeys = "f",
                    .help = "масштаб портрета: закрепить как есть или автоматический",
                    .keyLine = "f",
                },
            .labCompare =
                {
                    .label = "Две башни",
                    .title = "Две башни рядом или одна",
                    .helpKeys = "t o",
                    .help = "две башни рядом или одна; o: какую из них задают a, w и карта",
                    .keyLine = "t o",
                },
            .labChooseTower =
                {
                    .label = "Другая башня",
                    .title = "Другая башня для a, w и карты",
                },
            .labRecord =
                {
                    .label = "Запись",
                    .title = "Записать экран в GIF или остановить и сохранить",
                    .helpKeys = "g",
                    .help = "запись экрана в GIF, не более 2 минут; повторное g сохраняет",
                },
            .labHelpTitle = "Лаборатория: клавиши",
            .labPointer =
                {
                    .helpKeys = "Указатель",
                    .help = "касание карты задаёт там a и w; тяните груз, наклоняя стержень",
                },
            .labHelpReadingTitle = "Как читать экран",
            .labHelpReading =
                "Карта: голубым - где вертикальная башня устойчива, синим - где нет;\n"
                "заполняется от грубого к мелкому; + - текущие a и w, кружки - сцены,\n"
                "жёлтым - классическая полоса, её оценка для малых a и больших w.\n"
                "След: угол каждого стержня за последние четыре секунды, новое справа,\n"
                "каждый стержень цветом своего груза, как номера в заголовке.\n"
                "Портрет: угол стержня вправо, его угловая скорость вверх, за те же четыре\n"
                "секунды (p - следующий стержень). Жёлтая точка в конце каждого периода\n"
                "вибрации отмечает, где тогда стержень: стробоскопическое сечение. Масштаб\n"
                "автоматический (авто) или, после f, закреплён, чтобы сравнивать прогоны.\n"
                "макс. |мульт.|: во сколько раз малое отклонение от вертикали растёт или\n"
                "убывает за период вибрации: наибольший модуль мультипликаторов Флоке\n"
                "линеаризованного движения. Меньше 1 - малые движения затухают: 0.99 -\n"
                "примерно на 1 % меньше за период; больше 1 - растут: 1.17 - примерно на\n"
                "17 % больше за период. При затухании у устойчивой башни все мультипликаторы\n"
                "лежат строго внутри единичного круга, наибольший - строго меньше 1.\f"
                "Чуть выше верхнего края полосы «вертикаль неустойчива» означает стойкое\n"
                "дрожание в несколько сотых радиана, а не падение.\n"
                "«вертикаль устойчива» - вывод о вертикали при малых движениях; строка\n"
                "под ним (стоит, качается, упала) говорит, что башня делает сейчас:\n"
                "толкнутая или оттянутая башня может висеть вниз при выводе «устойчива»,\n"
                "а сильный толчок - опрокинуть её или раскачать в танец, где малые затухают.\n"
                "Единицы: стержни длиной L cm, g = 9.81 m/s^2. В модели длины измеряются\n"
                "в стержнях, время - в единицах sqrt(L/g), 0.143 s для стержней 20 cm:\n"
                "a в длинах стержня, w в радианах на единицу времени, c на единицу времени.\n"
                "Шаги: каждый период вибрации - n >= 32 равных шагов, не длиннее 0.01\n"
                "ед. времени, так что каждая жёлтая точка ложится точно на конец периода.",
            .labHelpWhyTitle = "Почему башня не падает?",
            .labHelpWhy =
                "Вверх ногами сила тяжести опрокидывает наклонённый стержень дальше: при\n"
                "неподвижном подвесе вертикаль неустойчива. Сцена 1 стоит строго\n"
                "вертикально; в сцене 2 крошечный толчок роняет башню.\n"
                "Колебайте подвес вверх и вниз, быстро и слегка. Малое быстрое дрожание\n"
                "стержня идёт в такт с толчками подвеса, и за период их действие не\n"
                "сокращается: оно поворачивает стержень обратно к линии колебаний.\n"
                "Для одного стержня это усреднённое действие - эффективный потенциал Капицы:\n"
                "он держит стержень вверху, если a^2 w^2 > 2 g L в физических величинах\n"
                "(a - амплитуда, w - угловая частота), то есть a w > sqrt(2) в единицах\n"
                "модели, при малых a. При w 70 это a выше 0.0202: N дважды (один стержень),\n"
                "затем Z дважды (a 0.02) - падает; r, затем a один раз (a 0.021) - стоит.\f"
                "У цепи стержней есть моды, медленные и быстрые, и вибрация должна\n"
                "удержать самую медленную, не раскачав в резонанс самую быструю: это полоса.\n"
                "Ниже нижнего края полосы вибрация слишком слаба, и башня падает: сцена\n"
                "3 (a 0.04, w 70), затем Z один раз, до a 0.03.\n"
                "Внутри полосы башня оправляется от толчков (сцены 3, 5 и 6), если её\n"
                "не толкнуть слишком сильно: сцена 7 (толчок из 6 на десятую больше) падает.\n"
                "Выше верхнего края вибрация сама вызывает дрожание: сцена 3, затем\n"
                "A три раза и a три раза (a 0.073), и башня продолжает дрожать\n"
                "примерно на 0.04 радиана; при a 0.08 она опрокидывается.\n"
                "Сцена 8 (a 0.06, w 40) внутри полосы: её зигзагообразное начало переходит\n"
                "в стойкий танец размахом около 0.16 радиана, хотя малые движения затухают.\n"
                "Сцены 4 и 9 - снова 3 и 8; здесь вместо них прогон замедляет клавиша -.",
            .labHelpPageFormat =
                "стр. %d из %d: ? или Space - дальше, PgUp - назад, другая клавиша - выход",
            .labHelpLastPageFormat = "стр. %d из %d: PgUp - назад, другая клавиша - выход",
            .presentationGoOn =
                {
                    .label = "Далее",
                    .help = "любая клавиша закрывает титульный экран, панель или финальный экран "
                            "и завершает сцену",
                },
            .presentationFaster =
                {
                    .label = "Быстрее (h)",
                    .help = "во время сцены h ускоряет её вдвое, а k вдвое замедляет",
                },
            .presentationSlower =
                {
                    .label = "Медленнее (k)",
                },
            .presentationFullScreen =
                {
                    .label = "Весь экран",
                    .help = "Alt+Enter переключает между полным экраном и "
                            "окном",
                },
            .presentationStop =
                {
                    .label = "Стоп",
                    .help = "Ctrl+C или Ctrl+Break останавливает программу",
                },
            .presentationQuit =
                {
                    .help = "Ctrl+Q или закрытие окна сразу завершает её",
                },
            .presentationPause =
                {
                    .label = "Пауза",
                    .title = "Стоп-кадр; дальше - клавиша, касание или второй щелчок",
                    .help = "Pause - стоп-кадр до следующей клавиши, которая больше "
                            "ничего не делает",
                },
            .presentationSave =
                {
                    .help = "Ctrl+S сохраняет картинку в PNG в папке изображений "
                            "(в лаборатории также прогон и карту в CSV)",
                },
        },
    .programs =
        {
            .usage = "Usage:",
            .stabilityUsage = "usage:",
            .about = "The Upturned Tower of Pendulums: a narrated, animated demonstration in ten "
                     "scenes,\nand a laboratory to explore it in.",
            .sceneOption = "start at scene K's text panel (0 to 9) and go on from there",
            .windowOption = "start in a window rather than full screen",
            .paletteOption = "standard (the default), or projector: light backgrounds, dark\n"
                             "text and rods, for a projector in a lit room",
            .langOption = "the language: en, fr, de, es or ru (default: the system's)",
            .versionOption = "the version, then exit",
            .helpOption = "this text, then exit",
            .labAbout =
                "The laboratory (--lab): a tower of 1 to 5 links on the vibrated pivot, its\n"
                "stability map, a phase portrait and the keys below. Without options it starts\n"
                "with scene 3's vibration (a 0.04, w 70, c 0.2), three links, each tilted 0.05 at\n"
                "rest. --scene K takes scene K's a, w, c, angles and angular velocities first;\n"
                "the others then apply.",
            .linksOption = "1 to 5 rods",
            .aOption = "pivot amplitude, rod lengths, 0 to 1",
            .wOption = "pivot angular frequency, radians per time unit, 0 to 1000",
            .cOption = "damping, per time unit, 0 to 10",
            .tiltOption = "the rods' angles from upright in radians, one per link, the pivot's\n"
                          "rod first: --tilt 0.1,0,-0.05; a reset returns to them",
            .spinOption = "the rods' angular velocities at the start, radians per time unit,\n"
                          "one per link as for --tilt: --spin 0,0,1.5; a reset stills them",
            .lengthOption = "the rod length the readout and the map show values for, 1 to 500\n"
                            "centimetres (default 20); the motion is the same at any length",
            .portraitOption =
                "the phase portrait's scale fixed: A the angle's half range,\n"
                "1/64 to 4, W the angular velocity's, 1/64 to 64, each a power of two:\n"
                "--portrait 1/8,0.5; the f key switches it to automatic and back",
            .compareOption = "two towers side by side from the same start, the second on a pivot\n"
                             "of its own a and w (key t turns it on and off, o chooses the tower\n"
                             "the a, w keys and the map set); a scene gives the second a = 0",
            .a2Option = "the second tower's a, 0 to 1 (default 0: a still pivot)",
            .w2Option = "the second tower's w, 0 to 1000 (default the first's)",
            .stopAtOption = "pause at the first step that reaches model time T, 0 to 1e6, as\n"
                            "Space pauses; a reset (R) stops there again",
            .keysParagraph = "Keys: ",
            .keysEnd = ".",
            .labQuit = "Ctrl+Q and closing the window end the laboratory at once too; Pause does "
                       "nothing\nthere (Space pauses it).",
            .exitStatus = "Exit status: 0 when the presentation or the laboratory ends or is "
                          "stopped, 1 when\nno display can be opened, 2 for a bad argument.",
            .usageErrorFormat = "pendulums: %s; see 'pendulums --help'",
            .needsValue = "needs a value",
            .paletteNeedsNameFormat = "needs a name: %s",
            .paletteTakesFormat = "takes %s, not %s",
            .sceneNeedsNumber = "needs a scene number from 0 to 9",
            .sceneTakesFormat = "takes a scene number from 0 to 9, not %s",
            .unknownOptionFormat = "unknown option %s",
            .unexpectedArgumentFormat = "unexpected argument %s",
            .onlyForLabFormat = "%s is only for the laboratory (--lab)",
            .renderAbout = "Runs the presentation or the laboratory headless, exactly as the "
                           "program runs\nit, and records it.\nEach poll of the keyboard counts "
                           "as one refresh of the window, 1/60 s.",
            .renderScreen =
                "the raster while screen NAME waits for its key: startup (before the title\n"
                "is printed), title, panel-0 .. panel-9, closing-1 .. closing-3",
            .renderScene = "N frames of scene K (0-9), started as the presentation starts it",
            .renderKeysOption = "the poll after frame F answers KEY (one printable\n"
                                "character); h and k change the step, any other key ends\n"
                                "the scene and the outputs stop at that frame",
            .renderPngOption = "the raster after the last frame",
            .renderTrajectoryOption = "CSV: step,t,theta1,theta2,theta3,omega1,omega2,omega3,\n"
                                      "drawTime, one row before the first step and one after\n"
                                      "each Runge-Kutta step (- for standard output)",
            .renderGifOption = "frames 1..N, 2 cs each, every sixth left out",
            .renderPresentation =
                "the whole run: title, panels and closing screens 4 s each, each scene N\n"
                "frames (default 600)",
            .renderLab =
                "N refreshes of the laboratory, started as pendulums --lab starts it (see\n"
                "pendulums --help for the settings and the keys); --keys as for --scene,\n"
                "each key one of the laboratory's; the outputs as for --scene, but the\n"
                "trajectory is step,t,theta1,...,thetaN,omega1,...,omegaN for the N links\n"
                "it starts with, one row at t = 0 and one after each Runge-Kutta step;\n"
                "--portrait fixes the phase portrait's scale, --scale sizes the picture\n"
                "--compare [--a2 A] [--w2 W]: two towers, as pendulums --lab --compare;\n"
                "the PNG and GIF show both, and the trajectory's rows, still one after\n"
                "each step of the first tower, go on with second_t, second_theta1, ...,\n"
                "second_omegaN: the second tower as it stands then, its steps taken in\n"
                "turn with the first's by the time they end at\n"
                "--stop-at T: the run pauses at the first step with t >= T (0 to 1e6), as\n"
                "Space pauses it, and a reset stops it there again\n"
                "--map-filled: every cell of the stability map found before the first\n"
                "refresh, so that a recording shows the whole map from its start",
            .renderStretchOption = "640 x 480, as the 4:3 screen shows it (the GIF always is)",
            .renderScaleOption = "the PNG and the GIF at N x 640 x 480 (1 to 8), stretched, each\n"
                                 "pixel repeated N times across and down",
            .renderPaletteOption = "the PNG's and the GIF's colours: standard (the default) or\n"
                                   "projector, light backgrounds and dark text for a lit room",
            .renderLangOption = "the language of the screens: en, fr, de, es or ru",
            .toolVersionOption = "the version",
            .toolHelpOption = "this text",
            .renderEnd =
                "An option's value may follow it as --option VALUE or --option=VALUE. No output's\n"
                "name may end in another format's extension (--png x.jpg); a name without one,\n"
                "/dev/stdout, /dev/fd/N or a FIFO is written as it is, and - is standard output\n"
                "(for one output; a PNG or GIF only when it is not a terminal).\n"
                "Files are written whole or not at all. Exit status: 0 done, 1 an output could\n"
                "not be written, 2 a bad argument.",
            .stabilityLinksOption =
                "rods in the chain, 1 to 5 (default 3); the scenes' points belong to\n"
                "the demonstration's three rods: marked and listed for 3 alone",
            .stabilityAOption = "vibration amplitudes, rod lengths (default 0:0.12)",
            .stabilityWOption = "vibration angular frequencies (default 0:160)",
            .stabilityGridOption = "points along a and along w (default 281x561, one per chart "
                                   "pixel)",
            .stabilityCOption = "damping (default 0.2)",
            .stabilityPngOption = "the chart, 640 x 480 (the 640 x 350 raster stretched to 4:3)",
            .stabilityScaleOption =
                "the chart at N x 640 x 480, each pixel repeated N times (1 to 8)",
            .stabilityCsvOption = "one row per point: a,w,maxModulus,stable",
            .stabilityLangOption = "the language: en, fr, de, es or ru",
            .stabilityEnd =
                "An option's value may follow it as --option VALUE or --option=VALUE. Each file\n"
                "name ends in what is written there, .png or .csv, in either case.",
            .unknownToolOption = "unknown option (see --help)",
            .unexpectedToolArgument = "unexpected argument (see --help)",
            .unexpectedAfterFlagFormat = "unexpected argument; %s takes no value (see --help)",
            .takesNoValue = "takes no value (see --help)",
            .needsFileName = "needs a file name",
            .notToStandardOutput = "cannot write to standard output; name a file",
            .holdsControlFormat = "%s holds a control character",
            .notEndingInFormat = "%s is not a file name ending in %s",
            .notWholeFormat = "%s is not a whole number from 1 to %d",
            .standardOutputTaken = "standard output is already another output's",
            .notScreenFormat = "%s is not startup, title, panel-0..panel-9 or closing-1..3",
            .notSceneFormat = "%s is not 0 to 9",
            .notPaletteFormat = "%s is not %s",
            .expectedKeyAtFrame = "expected KEY@FRAME",
            .keyNotPrintable = "a key must be one printable character",
            .expectedSingleKey = "expected KEY@FRAME with a single-character key",
            .frameMustBeFormat = "a frame must be a whole number from 1 to %d",
            .twoKeysAtFormat = "two keys after frame %d",
            .frameAfterLastFormat = "frame %d is after the last frame %d",
            .onlyWithSceneOrPresentation = "only with --scene or --presentation",
            .onlyWithScene = "only with --scene",
            .onlyWithScreenOrScene = "only with --screen or --scene",
            .onlyWithLab = "only with --lab",
            .onlyWithPng = "only with --png",
            .onlyWithPngOrGif = "only with --png or --gif",
            .needsPng = "needs --png FILE",
            .needsGif = "needs --gif FILE",
            .needsFrames = "needs --frames N",
            .needsOutput = "needs an output: --png, --trajectory or --gif",
            .notWithScreenOrPresentation = "not with --screen or --presentation",
            .noMode = "no mode",
            .giveMode = "give --screen, --scene, --presentation or --lab (see --help)",
            .onlyOneMode = "only one of --screen, --scene and --presentation",
            .sameFileFormat = "%s and %s name the same file",
            .terminalOutput = "standard output is a terminal; name a file, or send it to a pipe",
            .notRangeFormat = "%s is not MIN:MAX with 0 <= MIN < MAX <= %d",
            .notGridFormat = "%s is not NAxNW with whole numbers from 2 to %d",
            .gridTooLargeFormat = "%s has more than %d points",
            .notDampingFormat = "%s is not a damping from 0 to %d",
            .stopped = "stopped by a signal; unfinished files removed",
            .standardOutputFailedFormat = "%s: cannot write standard output: %s",
            .noDisplayFormat = "cannot open the display: %s",
            .addressTooLongFormat = "the address is longer than %d characters",
            .summaryModes = "normal-mode frequencies:",
            .summaryBandFormat = "classical band: %.4f / w < a < %.5f",
            .summaryGridOneThreadFormat =
                "grid %d x %d, a %g..%g, w %g..%g, c %g: %.3f s on %d thread, %.0f points/s per "
                "thread",
            .summaryGridFormat = "grid %d x %d, a %g..%g, w %g..%g, c %g: %.3f s on %d threads, "
                                 "%.0f points/s per thread",
            .summaryStableFormat = "stable: %d of %.0f points",
            .summarySceneFormat = "scene %d: a %g, w %g, c %g: max |multiplier| %.6f, %s",
            .summaryStable = "stable",
            .summaryUnstable = "unstable",
            .summaryIntervalFormat =
                " (stable for %.5f < a < %.5f at this w; classical %.5f..%.5f)",
        },
    .page =
        {
            .presentationPicture = "The demonstration; a tap or a click goes on",
            .labPicture = "The laboratory; a tap on the map sets a and w, and a bob can be dragged",
            .controlsName = "Controls",
            .laboratory = "Laboratory",
            .laboratoryTip = "Leave the presentation for the laboratory",
            .projector = "Projector colours",
            .projectorTip = "Light backgrounds and dark text, for a projector in a lit room",
            .keysHint = "Any key or a tap on the picture goes on. In a scene [h] is faster, [k] "
                        "slower. [Pause] holds the picture until the next key. [Ctrl+C] stops, "
                        "[Alt+Enter] is full screen, [Tab] reaches the buttons.",
            .touchKeysHint = "A tap on the picture goes on. In a scene Faster and Slower change "
                             "its pace; Pause holds the picture until the next tap.",
            .labControlsName = "Laboratory controls",
            .sceneListName = "Load a scene's a, w, c, angles and angular velocities",
            .sceneList = "Scene\u2026",
            .sceneFormat = "Scene %d",
            .copyLink = "Copy link",
            .fullScreen = "Full screen",
            .leaveFullScreen = "Leave full screen",
            .labKeysHint = "The keys are on the picture's last line; [F1] or [?] shows them all. "
                           "A tap or a click on the map sets a and w; drag a bob to tilt its rod.",
            .labTouchKeysHint = "A tap on the map sets a and w; drag a bob to tilt its rod. Help "
                                "shows what every button does.",
            .valuesAndSaves = "Values and saves",
            .saves = "Saves",
            .fieldsName = "Laboratory values",
            .linksField = "links",
            .aField = "a",
            .wField = "w",
            .cField = "c",
            .lengthField = "rod length",
            .stopField = "pause at t =",
            .aUnitFormat = "rod lengths, %s",
            .wUnitFormat = "rad per time unit, %s",
            .cUnit = "per time unit",
            .lengthUnit = "cm",
            .noStop = "none",
            .millimetresFormat = "%s mm",
            .hertzFormat = "%s Hz",
            .typeNumber = "Type a number",
            .noLaboratory = "no laboratory runs",
            .savesName = "Save",
            .savePicture = "Save picture",
            .savePictureTip = "The picture as a PNG, 1280 x 960, in the colours shown",
            .saveData = "Download data",
            .saveDataTip = "The run's steps, t, angles and angular velocities as CSV",
            .saveMap = "Download map",
            .saveMapTip = "The stability map's cells as CSV",
            .record = "Record",
            .recordTip = "A GIF of the screen, at most two minutes",
            .stopRecording = "Stop recording",
            .presentationEnded = "The presentation has ended.",
            .labEnded = "The laboratory has ended.",
            .startAgain = "Start again",
            .aGroup = "a, the drive's amplitude",
            .wGroup = "w, the drive's frequency",
            .cGroup = "c, the damping",
            .linksGroup = "Links",
            .lengthGroup = "Length of the rods",
            .copiedSettingsFormat = "Copied the settings: add them after the page's address (%s)",
            .settingsFormat = "The settings: add them after the page's address (%s)",
            .linkCopiedFormat = "Link copied: %s",
            .linkFormat = "The link: %s",
            .addressRefusedFormat =
                "The address's settings were not taken (%s); the laboratory opens with its own.",
            .demonstrationFormat = "The demonstration, %s; a tap or a click goes on",
            .titleShownFormat = "its title: %s",
            .panelShownFormat = "panel %d of 10",
            .sceneShownFormat = "scene %d, the tower moving",
            .closingShownFormat = "closing screen %d of 3",
            .sceneSpokenFormat = "Scene %d, the tower moving",
            .labNameFormat = "The laboratory: %s, %s; a tap on the map sets a and w, and a bob "
                             "can be dragged",
        },
    .hostLines =
        {
            .hint = "Ctrl+Q выход, Alt+Enter окно или полный экран, Pause пауза",
            .pageHint = "Alt+Enter окно или полный экран, Pause пауза",
            .paused = "Пауза; нажмите клавишу",
            .savedOneFormat = "Сохранено: %s в %s",
            .savedThreeFormat = "Сохранено: %s, %s и %s в %s",
            .cannotSaveFormat = "Сбой записи в %s: %s",
            .touchHint = "Касание картинки - дальше; кнопка «Пауза» - пауза",
            .touchPaused = "Пауза; коснитесь",
            .labReducedMotion =
                "Пауза, так как система просит меньше анимации: Space или Pause - запуск",
        },
    .notLanguageFormat = "is not one of the languages %s",
};

}  // namespace pendulums
