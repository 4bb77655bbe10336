<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 から %2 までの整数</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数 (前に空白を置いてもよい)</source>
        <translation>a whole number from %1 to %2 (spaces before it are allowed)</translation>
    </message>
    <message>
        <source>#RRGGBB (例: #c0c0c0)</source>
        <translation>#RRGGBB (e.g. #c0c0c0)</translation>
    </message>
    <message>
        <source>幅x高さ (1 から 20000 までのピクセル数、例: 320x441)</source>
        <translation>WIDTHxHEIGHT (pixels from 1 to 20000, e.g. 320x441)</translation>
    </message>
    <message>
        <source>repeat=N, blank=N (N は 1 から %1), katakana, hiragana, wrap=N (N は %2)</source>
        <translation>repeat=N, blank=N (N from 1 to %1), katakana, hiragana, wrap=N (N is %2)</translation>
    </message>
    <message>
        <source>不明なオプション &quot;%1&quot; です。使えるオプション: %2</source>
        <translation>Unknown option &quot;%1&quot;. Valid options: %2</translation>
    </message>
    <message>
        <source>テキストファイルは一つだけ指定できます: &quot;%1&quot;</source>
        <translation>Only one text file can be given: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 には値が必要です。--help を参照してください。</source>
        <translation>%1 needs a value. See --help.</translation>
    </message>
    <message>
        <source>%1 は値をとりません。</source>
        <translation>%1 takes no value.</translation>
    </message>
    <message>
        <source>--grade では行を学年別漢字から作るので、テキストファイル &quot;%1&quot; は指定できません。</source>
        <translation>--grade makes the lines from the kanji of a school grade, so the text file &quot;%1&quot; cannot be given too.</translation>
    </message>
    <message>
        <source>--kana では行を五十音のかなから作るので、--grade やテキストファイルは指定できません。</source>
        <translation>--kana makes the lines from the kana in gojūon order, so --grade or a text file cannot be given too.</translation>
    </message>
    <message>
        <source>使い方: hekira [オプション] [テキストファイル|-]

テキストの各行を一行のマス目にして、書き取り練習用のワークシートを作ります。
出力オプションを指定すると、ウィンドウを開かずにファイルへ書き出します。
テキストファイルに - を指定すると標準入力から読みます。
</source>
        <translation>Usage: hekira [OPTION]... [TEXTFILE|-]

Makes handwriting practice worksheets for Japanese: each line of the text
becomes one row of squares. With an output option, the sheets are written to
a file without opening the window. A TEXTFILE of - reads standard input.
</translation>
    </message>
    <message>
        <source>出力:
  --png FILE            一ページを PNG 画像に書き出す (縦長のページのまま)
  --pdf FILE            全ページを一つの PDF に書き出す (文書タイトル &quot;Hekira&quot;)
  --trace FILE|-        描画命令を一行ずつ書き出す (- は標準出力)
  --preview-png FILE    プレビュー画面と同じ、右に90度回した 441x320 の画像を書き出す
  --text-out FILE|-     (--edit で加工した) 行をテキストファイルに書き出す (- は標準出力)。
                        読んだファイルと同じ文字コードと改行で書き、変わらない行は
                        そのままのバイトで書く (ファイルがなければ Shift_JIS と CR LF)
  --page N              --png と --trace で描くページ (1 から、既定 1)
  --all                 --trace で全ページを書き出す
  --size WxH            デバイスピクセルでのページの大きさ
                        (既定: --trace は 320x441、--png は 2480x3508)
  --paper A4|B5|B4|A3|Letter   --pdf の用紙 (既定 A4)。ドリルは B4 で 5 字、A3 で 6 字
                        を一ページに並べる
  --dpi D               --pdf の解像度 (既定 600)
</source>
        <translation>Output:
  --png FILE            write one page as a PNG image (upright page)
  --pdf FILE            write all pages to one PDF (document title &quot;Hekira&quot;)
  --trace FILE|-        write the drawing calls, one a line (- is stdout)
  --preview-png FILE    write the page as the preview shows it: 441x320, turned
                        90 degrees clockwise
  --text-out FILE|-     write the lines (as changed by --edit) to a text file
                        (- is stdout) in the encoding and line ends of the file
                        read, unchanged lines byte for byte (with no file:
                        Shift_JIS and CR LF)
  --page N              the page --png and --trace draw (from 1, default 1)
  --all                 --trace writes every page
  --size WxH            page size in device pixels
                        (default: 320x441 for --trace, 2480x3508 for --png)
  --paper A4|B5|B4|A3|Letter   paper of --pdf (default A4); a drill has
                        5 characters a page on B4, 6 on A3
  --dpi D               resolution of --pdf (default 600)
</translation>
    </message>
    <message>
        <source>テキスト:
  --encoding sjis|utf8  文字コードを指定する (既定: 自動判別。UTF-8 の BOM があるか、
                        UTF-8 として読むと仮名・漢字・全角文字が多ければ UTF-8、
                        それ以外は Shift_JIS)
  --grade N             テキストの代わりに、第 N 学年 (1 から 6) の学年別漢字を
                        学年別漢字配当表の順 (読みの五十音順) に一字一行で使う。
                        テキストファイルとは一緒に指定できない
</source>
        <translation>Text:
  --encoding sjis|utf8  the text&apos;s encoding (default: detected. UTF-8 when it
                        has a BOM, or when read as UTF-8 it is mostly kana,
                        kanji and full-width characters; Shift_JIS otherwise)
  --grade N             instead of a text, the kanji of school grade N (1 to 6),
                        one a line, in the order of the official grade list
                        (gojūon order of readings). Not with a text file
</translation>
    </message>
    <message>
        <source>行の加工 (何度でも指定でき、指定した順に、読んだ行を描く前に加工する):
  --edit repeat=N       各行をさらに N 回くり返す (N は 1 から 5)
  --edit blank=N        各行のあとに空白行を N 行入れる (N は 1 から 5)
  --edit katakana       ひらがなをカタカナにする
  --edit hiragana       カタカナをひらがなにする
  --edit wrap=N         N 文字ごとに行を分ける (N は %1)。
                        空の行はなくなる。半角文字は半文字と数える
</source>
        <translation>Line edits (any number, applied in the order given to the lines read, before
drawing):
  --edit repeat=N       repeat every line N more times (N from 1 to 5)
  --edit blank=N        insert N blank lines after every line (N from 1 to 5)
  --edit katakana       turn hiragana into katakana
  --edit hiragana       turn katakana into hiragana
  --edit wrap=N         break lines every N characters, N one of
                        %1. Empty lines go; half-width
                        characters count as half
</translation>
    </message>
    <message>
        <source>シートの設定:
%1  --seed N              乱数の種 (0 から 4294967295、既定は時計から)
  --number N            プリント番号 N を印刷する (-2147483648 から 2147483647 までの整数)
  --sentence TEXT       問題文 (既定 &quot;%2&quot;)
  --font FACE           書体 (既定: 縦書きは &quot;%3&quot;、横書きは &quot;%4&quot;)。縦書きでは &quot;@&quot; の
                        ない書体も縦書き用 (&quot;@&quot; 付き) になる
  --list-fonts          選べる書体を一行に一つずつ表示する (縦書き用の &quot;@&quot; 付きも)
  --settings            ウィンドウが保存した設定 (~/.config/hekira/settings.ini) から始める (用紙も)
                        (ほかのオプションはその上に重ねて効く)
  --model-color #RRGGBB お手本の色 (既定 #000000)
  --trace-color #RRGGBB 練習の色 (既定 #c0c0c0)
  --answer-color #RRGGBB
                        テストの解答のページの答えの色 (既定 #ff0000)
</source>
        <translation>Sheet options:
%1  --seed N              random seed (0 to 4294967295, default from the clock)
  --number N            print the print number N (a whole number from
                        -2147483648 to 2147483647)
  --sentence TEXT       the instruction printed on the sheet
                        (default &quot;%2&quot;)
  --font FACE           typeface (default &quot;%3&quot; vertical, &quot;%4&quot;
                        horizontal). A face without &quot;@&quot; is used in its
                        vertical form (with &quot;@&quot;) in vertical writing
  --list-fonts          list the faces to choose from, one a line (with the
                        vertical &quot;@&quot; ones)
  --settings            start from the settings the window saved, paper too
                        (~/.config/hekira/settings.ini); other options apply
                        on top of them
  --model-color #RRGGBB colour of the model characters (default #000000)
  --trace-color #RRGGBB colour of the characters to trace (default #c0c0c0)
  --answer-color #RRGGBB
                        colour of the answers on a test&apos;s answer pages
                        (default #ff0000)
</translation>
    </message>
    <message>
        <source>漢字ドリル (--drill, --drill-readings, --meanings は上のシートの設定):
  --kana K              テキストの代わりに五十音のかな: hiragana, katakana
</source>
        <translation>Kanji drill (--drill, --drill-readings and --meanings are sheet options above):
  --kana K              instead of a text, the kana in gojūon order: hiragana,
                        katakana
</translation>
    </message>
    <message>
        <source>その他:
  --help                この説明を表示する
  --version             バージョンを表示する
</source>
        <translation>Other:
  --help                show this help
  --version             show the version
</translation>
    </message>
    <message>
        <source>書き出すファイルは、書き終えてから元のファイルと置き換えます。書けなかったときは
元のファイルがそのまま残ります。
</source>
        <translation>Output files replace the old file only once they are written whole. When a file
cannot be written, the old one stays as it was.
</translation>
    </message>
    <message>
        <source>終了コード: 0 成功、1 ファイルや番号の誤り (書き込めない場合も)、2 オプションの誤り
</source>
        <translation>Exit status: 0 success, 1 a file or number error (also when a file cannot be
written), 2 an option error
</translation>
    </message>
    <message>
        <source>学年別漢字と漢字ごとの読みは KANJIDIC2 によります。KANJIDIC2 は Electronic
Dictionary Research and Development Group (EDRDG) の著作物で、クリエイティブ・
コモンズ 表示 - 継承 3.0 (CC BY-SA 3.0) のもとで使っています:
https://www.edrdg.org/edrdg/licence.html
語の読みは MeCab と IPA 辞書 (mecab-ipadic) によります。
漢字ドリルの筆順は KanjiVG (Ulrich Apel and contributors, CC BY-SA 3.0)、例の語は
EDICT (EDRDG, CC BY-SA 3.0)、意味は KANJIDIC2、読みは「常用漢字表 (平成22年内閣告示
第2号)」と「音訓の小・中・高等学校段階別割り振り表 (文部科学省, 平成29年3月)」に
よります。名前などの Shift_JIS にない字は IPAmj明朝 (IPA フォントライセンス) で描きます。
</source>
        <translation>The kanji of each grade and their readings are from KANJIDIC2, the property of
the Electronic Dictionary Research and Development Group (EDRDG), used under
the Creative Commons Attribution-ShareAlike 3.0 licence (CC BY-SA 3.0):
https://www.edrdg.org/edrdg/licence.html
Word readings are from MeCab with the IPA dictionary (mecab-ipadic).
Kanji drill stroke order is from KanjiVG (Ulrich Apel and contributors, CC BY-SA
3.0), example words from EDICT (EDRDG, CC BY-SA 3.0), meanings from KANJIDIC2,
readings from the Jōyō Kanji Table (Cabinet Notice No. 2 of 2010) and the
MEXT table of readings by school stage (March 2017). Characters not in
Shift_JIS, as in names, are drawn in IPAmj Mincho (IPA Font License).
</translation>
    </message>
</context>
<context>
    <name>FontFaceDialog</name>
    <message>
        <source>ﾌｫﾝﾄの設定</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>書体(&amp;F):</source>
        <translation>&amp;Face:</translation>
    </message>
</context>
<context>
    <name>GradeKanji</name>
    <message>
        <source>学年は %1 から %2 までです: %3</source>
        <translation>The grade must be from %1 to %2: %3</translation>
    </message>
</context>
<context>
    <name>ImageOutput</name>
    <message>
        <source>画像には一ページしか描けません。</source>
        <translation>An image holds only one page.</translation>
    </message>
    <message>
        <source>画像が開かれていません。</source>
        <translation>No image is open.</translation>
    </message>
</context>
<context>
    <name>LargePreview</name>
    <message>
        <source>Hekira - 拡大プレビュー</source>
        <translation>Hekira - Large preview</translation>
    </message>
    <message>
        <source>前頁</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>頁の番号を入れて Enter で、その頁に移ります</source>
        <translation>Type a page number and press Enter to go to that page</translation>
    </message>
    <message>
        <source>次頁</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>幅に合わせる</source>
        <translation>Fit width</translation>
    </message>
    <message>
        <source>頁全体</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>1頁ずつ</source>
        <translation>One page</translation>
    </message>
    <message>
        <source>2頁並べて</source>
        <translation>Two pages</translation>
    </message>
    <message>
        <source>全頁</source>
        <translation>All pages</translation>
    </message>
    <message>
        <source>見開きのように、1頁目のあとは2頁ずつ並べます</source>
        <translation>Like an open book: after page 1, two pages side by side</translation>
    </message>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>全印刷と同じく、すべての頁を印刷します</source>
        <translation>Prints every page, as Print all does</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source> / %1 頁</source>
        <translation> / %1</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 バイトのうち %2 バイトしか書き込めませんでした。</source>
        <translation>Only %2 of %1 bytes could be written.</translation>
    </message>
    <message>
        <source>ファイルが開かれていません。</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>標準出力</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; を作成できません。%2</source>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PdfOutput</name>
    <message>
        <source>現在印刷中です</source>
        <translation>Printing is already under way</translation>
    </message>
    <message>
        <source>文書が開かれていません。</source>
        <translation>No document is open.</translation>
    </message>
</context>
<context>
    <name>PdfWriter</name>
    <message>
        <source>PDF のデータを圧縮できません。</source>
        <translation>Cannot compress the PDF data.</translation>
    </message>
    <message>
        <source>PDF のオブジェクトが書かれていません。</source>
        <translation>A PDF object was not written.</translation>
    </message>
</context>
<context>
    <name>PngOutput</name>
    <message>
        <source>画像には一ページしか描けません。</source>
        <translation>An image holds only one page.</translation>
    </message>
    <message>
        <source>画像が開かれていません。</source>
        <translation>No image is open.</translation>
    </message>
    <message>
        <source>画像を回すメモリがありません。</source>
        <translation>Not enough memory to turn the image.</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source> / %1 頁</source>
        <translation> / %1</translation>
    </message>
</context>
<context>
    <name>PrintNumber</name>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
</context>
<context>
    <name>PrintProgress</name>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>ﾃｷｽﾄ形式(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>ﾃｷｽﾄ形式 UTF-8(*.txt)</source>
        <translation>Text files, UTF-8 (*.txt)</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>PDF形式(*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀが変更されています。保存しますか?</source>
        <translation>The text has changed. Save it?</translation>
    </message>
    <message>
        <source>保存する</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存しない</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>前回、保存されずに終わったﾃﾞｰﾀがあります。元に戻しますか?</source>
        <translation>Text from last time was never saved. Bring it back?</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Bring back</translation>
    </message>
    <message>
        <source>破棄する</source>
        <translation>Discard</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>デフォルト プリンタが存在しません</source>
        <translation>There is no default printer</translation>
    </message>
    <message>
        <source>選択されたプリンタではサポートされていない機能です</source>
        <translation>The chosen printer does not support this</translation>
    </message>
    <message>
        <source>選択された用紙はこのプリンタでは使えません</source>
        <translation>The chosen paper cannot be used on this printer</translation>
    </message>
    <message>
        <source>現在印刷中です</source>
        <translation>Printing is already under way</translation>
    </message>
    <message>
        <source>印刷を開始できません</source>
        <translation>Cannot start printing</translation>
    </message>
    <message>
        <source>印刷を開始していません</source>
        <translation>Printing has not started</translation>
    </message>
    <message>
        <source>次のページを開始できません</source>
        <translation>Cannot start the next page</translation>
    </message>
    <message>
        <source>印刷を終了できません</source>
        <translation>Cannot finish printing</translation>
    </message>
</context>
<context>
    <name>RasterSurface</name>
    <message>
        <source>%1x%2 ピクセルの画像を作るメモリがありません。</source>
        <translation>Not enough memory for an image of %1x%2 pixels.</translation>
    </message>
    <message>
        <source>%1x%2 ピクセルの画像に描けません。</source>
        <translation>Cannot draw on an image of %1x%2 pixels.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>&apos;%1&apos; のデータ型が不正です</source>
        <translation>&apos;%1&apos; has the wrong type of value</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の設定に失敗しました</source>
        <translation>Could not store &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SheetOption</name>
    <message>
        <source>  --pattern P           作成パターン: practice1..practice4, copy1..copy3,
                        練習１..練習４, 視写１..視写３, または 0..6 (既定 practice1)
</source>
        <translation>  --pattern P           sheet pattern: practice1..practice4 (the window&apos;s
                        Trace 1..4), copy1..copy3, 練習１..練習４, 視写１..視写３,
                        or 0..6 (default practice1)
</translation>
    </message>
    <message>
        <source>  --cells N             一行のマスの数: %1 (既定 4)
</source>
        <translation>  --cells N             squares a line: %1
                        (default 4)
</translation>
    </message>
    <message>
        <source>  --horizontal          横書き (既定は縦書き)
</source>
        <translation>  --horizontal          horizontal writing (default vertical)
</translation>
    </message>
    <message>
        <source>  --furigana            ふりがな枠をつける
</source>
        <translation>  --furigana            add furigana boxes
</translation>
    </message>
    <message>
        <source>  --no-cross            十字点線を描かない (--guide none と同じ)
</source>
        <translation>  --no-cross            no dotted guide lines (as --guide none)
</translation>
    </message>
    <message>
        <source>  --guide G             マスの点線: cross (十字、既定), diagonal (米字: 十字と対角線),
                        nine (九分割: 三等分の線), none (なし)
</source>
        <translation>  --guide G             dotted guides in the squares: cross (default), diagonal
                        (cross and diagonals), nine (thirds), none
</translation>
    </message>
    <message>
        <source>  --random              最初のページの行をランダムな順にする
</source>
        <translation>  --random              shuffle the lines of the first page
</translation>
    </message>
    <message>
        <source>  --date                月日の欄を印刷する
</source>
        <translation>  --date                print a date field
</translation>
    </message>
    <message>
        <source>  --no-name             名前の欄を印刷しない
</source>
        <translation>  --no-name             print no name field
</translation>
    </message>
    <message>
        <source>  --trace-fade          練習の字を一字ごとに薄くする (練習の色から #f0f0f0 まで)
</source>
        <translation>  --trace-fade          make each character to trace paler than the last (from
                        the trace colour to #f0f0f0)
</translation>
    </message>
    <message>
        <source>  --trace-style S       練習の字: solid (塗りつぶし、既定), outline (白抜き: 輪郭だけ)
</source>
        <translation>  --trace-style S       characters to trace: solid (default), outline
</translation>
    </message>
    <message>
        <source>  --stroke-order        お手本の字を筆順の数字つきで描く (KanjiStrokeOrders)。
                        数字が読めるのは A4 で一行 %1 マスまで (それより多いと注意を出す)
</source>
        <translation>  --stroke-order        draw the model characters with stroke order numbers
                        (KanjiStrokeOrders). On A4 the numbers are readable up
                        to %1 squares a line (a note warns beyond)
</translation>
    </message>
    <message>
        <source>  --readings            漢字の読みをふりがな枠に入れる (枠もつく)。読みは MeCab の辞書
                        から。テキストの ｜東京《とうきょう》 や 日本《にっぽん》 の読みが
                        辞書より優先される
</source>
        <translation>  --readings            put the readings of kanji in furigana boxes (adds the
                        boxes). Readings come from MeCab&apos;s dictionary; those in
                        the text, as ｜東京《とうきょう》 or 日本《にっぽん》, win
</translation>
    </message>
    <message>
        <source>  --test[=T]            テスト (--readings も入る): writing (書き取り、既定): 漢字の
                        マスを空け、読みだけを残す。reading (読み): 漢字を残し、読みを
                        空ける。ドリルでは例の語に番号をつけたテストになる
</source>
        <translation>  --test[=T]            a test (turns on --readings): writing (default): kanji
                        squares left empty, readings kept. reading: kanji kept,
                        readings left empty. A drill numbers its example words
</translation>
    </message>
    <message>
        <source>  --answers             テストのあとに、答えを赤で入れ「こたえ」と書いた解答のページを
                        つける (--test も入る)
</source>
        <translation>  --answers             after the test, answer pages with the answers in red,
                        headed 「こたえ」 (turns on --test)
</translation>
    </message>
    <message>
        <source>  --drill               行の代わりに漢字ドリル: テキストの漢字とかなを出てきた順に一字
                        一段で、教科書体のお手本、読み (音はカタカナ、訓はひらがな)、
                        画数、一画ずつの筆順、例の語、なぞるマスと書くマス
</source>
        <translation>  --drill               a kanji drill instead of lines: the text&apos;s kanji and
                        kana in order, one a row, with a textbook-style model,
                        readings (on in katakana, kun in hiragana), stroke
                        count, stroke order, example words, squares to trace
                        and to write
</translation>
    </message>
    <message>
        <source>  --drill-readings R    ドリルの読み: primary (小学校で習う読み、既定), joyo (中学校
                        以降の常用漢字表の読みも、かっこに入れて薄く)
</source>
        <translation>  --drill-readings R    drill readings: primary (taught in primary school,
                        default), joyo (also the later Jōyō readings, pale, in
                        brackets)
</translation>
    </message>
    <message>
        <source>  --meanings            ドリルに漢字の英語の意味 (KANJIDIC2 の最初の二つ) をつける
</source>
        <translation>  --meanings            add English meanings of each kanji to the drill (the
                        first two of KANJIDIC2)
</translation>
    </message>
    <message>
        <source>練習１</source>
        <translation>Trace 1</translation>
    </message>
    <message>
        <source>練習２</source>
        <translation>Trace 2</translation>
    </message>
    <message>
        <source>練習３</source>
        <translation>Trace 3</translation>
    </message>
    <message>
        <source>練習４</source>
        <translation>Trace 4</translation>
    </message>
    <message>
        <source>視写１</source>
        <translation>Copy 1</translation>
    </message>
    <message>
        <source>視写２</source>
        <translation>Copy 2</translation>
    </message>
    <message>
        <source>視写３</source>
        <translation>Copy 3</translation>
    </message>
</context>
<context>
    <name>StrokeOrder</name>
    <message>
        <source>このプログラムは筆順のデータ (KanjiVG) なしで作られたので、筆順を描けません。</source>
        <translation>This program was built without the stroke order data (KanjiVG), so it cannot draw stroke order.</translation>
    </message>
    <message>
        <source>「%1」(U+%2) の筆順のデータがありません。</source>
        <translation>There is no stroke order data for 「%1」 (U+%2).</translation>
    </message>
</context>
<context>
    <name>StrokeOrderNote</name>
    <message>
        <source>一行 %1 マスでは筆順の数字が小さくて読めません。A4 で読めるのは一行 %2 マスまでです。</source>
        <translation>With %1 squares a line the stroke order numbers are too small to read. On A4 they are readable up to %2 squares a line.</translation>
    </message>
    <message>
        <source>一行 %1 マスでは筆順の数字が小さくて読めません。この用紙で読めるのは一行 %2 マスまでです。</source>
        <translation>With %1 squares a line the stroke order numbers are too small to read. On this paper they are readable up to %2 squares a line.</translation>
    </message>
</context>
<context>
    <name>TFEditLine</name>
    <message>
        <source>データの加工</source>
        <translation>Edit lines</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>全行複製</source>
        <translation>Repeat every line</translation>
    </message>
    <message>
        <source>空白行挿入</source>
        <translation>Insert blank lines</translation>
    </message>
    <message>
        <source>ひらがな→カタカナ変換</source>
        <translation>Hiragana → katakana</translation>
    </message>
    <message>
        <source>カタカナ→ひらがな変換</source>
        <translation>Katakana → hiragana</translation>
    </message>
    <message>
        <source>文字数の変更</source>
        <translation>Break lines</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>文字数指定</source>
        <translation>Characters a line</translation>
    </message>
    <message>
        <source>行数指定</source>
        <translation>Count</translation>
    </message>
</context>
<context>
    <name>TMain</name>
    <message>
        <source>保存されていなかったﾃﾞｰﾀを元に戻しました。</source>
        <translation>Brought back the text that was not saved.</translation>
    </message>
    <message numerus="yes">
        <source>%n 行がマスに入りきらず、はみ出た字は印刷されません。</source>
        <translation>
            <numerusform>%n line is longer than its row: what does not fit is not printed.</numerusform>
            <numerusform>%n lines are longer than their rows: what does not fit is not printed.</numerusform>
        </translation>
    </message>
    <message>
        <source>印刷しています… %1 / %2 頁</source>
        <translation>Printing… page %1 of %2</translation>
    </message>
    <message>
        <source>印刷を取り消しました。</source>
        <translation>Printing cancelled.</translation>
    </message>
    <message>
        <source>保存しています… %1 / %2 頁</source>
        <translation>Saving… page %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 に %n 頁を保存しました。</source>
        <translation>
            <numerusform>Saved %n page to %1.</numerusform>
            <numerusform>Saved %n pages to %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>保存を取り消しました。%1 はもとのままです。</source>
        <translation>Saving cancelled. %1 is as it was.</translation>
    </message>
    <message>
        <source>%1年の漢字 %2 字を入れました (KANJIDIC2, EDRDG, CC BY-SA 3.0)。</source>
        <translation>Added the %2 kanji of grade %1 (KANJIDIC2, EDRDG, CC BY-SA 3.0).</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>ファイル &quot;%1&quot; は開けません。%2</source>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>ファイル &quot;%1&quot; はテキスト (Shift_JIS か UTF-8) ではないため、開きませんでした。</source>
        <translation>&quot;%1&quot; was not opened: it is not text (Shift_JIS or UTF-8).</translation>
    </message>
</context>
<context>
    <name>TextFileCommands</name>
    <message>
        <source>UTF-8 (BOM 付き)</source>
        <translation>UTF-8 (with BOM)</translation>
    </message>
    <message>
        <source>文字列の大きさがメモの制限を越えました</source>
        <translation>The text is larger than the editor can hold</translation>
    </message>
    <message>
        <source>&quot;%1&quot; を %2 で読みました。</source>
        <translation>Read &quot;%1&quot; as %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; に %2 で保存しました。</source>
        <translation>Saved &quot;%1&quot; as %2.</translation>
    </message>
    <message>
        <source>Shift_JIS で表せない文字があるため、&quot;%1&quot; に UTF-8 で保存しました。</source>
        <translation>Saved &quot;%1&quot; as UTF-8: some characters have no Shift_JIS form.</translation>
    </message>
</context>
<context>
    <name>TraceOutput</name>
    <message>
        <source>文書が開かれていません。</source>
        <translation>No document is open.</translation>
    </message>
</context>
<context>
    <name>UsageError</name>
    <message>
        <source>%1 の値 &quot;%2&quot; は使えません。使える値: %3</source>
        <translation>%1 cannot take the value &quot;%2&quot;. Valid values: %3</translation>
    </message>
</context>
<context>
    <name>WindowLayout</name>
    <message>
        <source>なし</source>
        <translation>No</translation>
    </message>
    <message>
        <source>あり</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>縦書き</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>横書き</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>十字</source>
        <translation>Cross</translation>
    </message>
    <message>
        <source>十字と対角線</source>
        <translation>Diagonal</translation>
    </message>
    <message>
        <source>九マス</source>
        <translation>Nine squares</translation>
    </message>
    <message>
        <source>練習帳</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>漢字ドリル</source>
        <translation>Kanji drill</translation>
    </message>
    <message>
        <source>書き取り</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>読み</source>
        <translation>Reading</translation>
    </message>
    <message>
        <source>小学校</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>常用漢字表も</source>
        <translation>All Jōyō</translation>
    </message>
    <message>
        <source>%1年</source>
        <comment>a grade in the narrow box beside 学年別漢字</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀの字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>%1年</source>
        <translation>Grade %1</translation>
    </message>
    <message>
        <source>ひらがな</source>
        <translation>Kana あ</translation>
    </message>
    <message>
        <source>カタカナ</source>
        <translation>Kana ア</translation>
    </message>
    <message>
        <source>文字数の変更</source>
        <translation>Break lines</translation>
    </message>
    <message>
        <source>マスに入りきらない行を、入る文字数で折り返します (ﾃﾞｰﾀの加工)</source>
        <translation>Breaks the lines longer than their rows where they fit (Edit lines)</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰ画面↓</source>
        <translation>Preview ↓</translation>
    </message>
    <message>
        <source>文字入力</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開く</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀを保存</source>
        <translation>Save text</translation>
    </message>
    <message>
        <source>ﾌﾟﾘﾝﾄ番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀを加工</source>
        <translation>Edit lines</translation>
    </message>
    <message>
        <source>ﾃﾞｰﾀをｸﾘｱ</source>
        <translation>Clear text</translation>
    </message>
    <message>
        <source>枠設定</source>
        <translation>Squares</translation>
    </message>
    <message>
        <source>作成ﾊﾟﾀｰﾝ</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>ﾏｽの数</source>
        <translation>Squares a line</translation>
    </message>
    <message>
        <source>文字組</source>
        <translation>Writing</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄは文字組に合わせて縦書き用 (@) と横書き用に自動で切り替わります</source>
        <translation>The font switches by itself to its vertical (@) or horizontal form to match the writing</translation>
    </message>
    <message>
        <source>ふりがな枠</source>
        <translation>Furigana boxes</translation>
    </message>
    <message>
        <source>十字点線</source>
        <translation>Dotted guides</translation>
    </message>
    <message>
        <source>行のランダム指定</source>
        <translation>Shuffle lines</translation>
    </message>
    <message>
        <source>特殊</source>
        <translation>More</translation>
    </message>
    <message>
        <source>ﾌｫﾝﾄの設定</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>印刷の設定</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>用紙: 印刷とPDF保存の紙 (A4、B5、B4、A3 は同じ形で、ﾌﾟﾚﾋﾞｭｰのとおりに大きさだけ変わります)</source>
        <translation>Paper for printing and Save PDF (A4, B5, B4 and A3 have the same shape: the sheet is as previewed, only its size changes)</translation>
    </message>
    <message>
        <source>月日の印刷</source>
        <translation>Date field</translation>
    </message>
    <message>
        <source>名前の欄</source>
        <translation>Name field</translation>
    </message>
    <message>
        <source>お手本の色</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>練習の色</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>初期設定</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>点線の形</source>
        <translation>Guide shape</translation>
    </message>
    <message>
        <source>マスの点線の形 (十字点線が「あり」のとき)</source>
        <translation>The shape of the dotted guides in each square (when Dotted guides is Yes)</translation>
    </message>
    <message>
        <source>白抜き</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>なぞる字を輪郭だけで描きます</source>
        <translation>Draws the characters to trace as outlines only</translation>
    </message>
    <message>
        <source>うすく</source>
        <translation>Fade</translation>
    </message>
    <message>
        <source>なぞる字を一字ごとに薄くします</source>
        <translation>Makes each character to trace paler than the one before</translation>
    </message>
    <message>
        <source>筆順</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>お手本の字を筆順の数字つきで描きます (読めるのは一行 8 マスまで)</source>
        <translation>Draws the model characters with stroke order numbers (readable up to 8 squares a line)</translation>
    </message>
    <message>
        <source>読み仮名</source>
        <translation>Readings</translation>
    </message>
    <message>
        <source>漢字の読みをふりがな枠に入れます (ふりがな枠をつけます)</source>
        <translation>Puts the readings of kanji in furigana boxes (adds the boxes)</translation>
    </message>
    <message>
        <source>解答つき</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>テストのあとに、答えを赤で入れたページをつけます</source>
        <translation>Adds pages with the answers in red after the test</translation>
    </message>
    <message>
        <source>学年別漢字</source>
        <translation>Grade kanji</translation>
    </message>
    <message>
        <source>選んだ学年の漢字を一字一行でﾃﾞｰﾀにします (KANJIDIC2, CC BY-SA 3.0)</source>
        <translation>Fills the text with the kanji of the chosen grade, one a line (KANJIDIC2, CC BY-SA 3.0)</translation>
    </message>
    <message>
        <source>ドリル</source>
        <translation>Drill</translation>
    </message>
    <message>
        <source>シート</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>漢字ドリル: 一字一段で、お手本、読み、画数、筆順、例の語、練習のマス</source>
        <translation>Kanji drill: one character a row, with model, readings, stroke count, stroke order, example words and squares to practise</translation>
    </message>
    <message>
        <source>ドリルの字</source>
        <translation>Drill characters</translation>
    </message>
    <message>
        <source>ドリルにする字: ﾃﾞｰﾀの漢字とかな、学年別漢字 (KANJIDIC2)、五十音のかな</source>
        <translation>The characters of the drill: the kanji and kana of the text, a grade&apos;s kanji (KANJIDIC2) or the kana in gojūon order</translation>
    </message>
    <message>
        <source>ドリルの読み</source>
        <translation>Drill readings</translation>
    </message>
    <message>
        <source>小学校で習う読み、または中学校以降の読み (常用漢字表) もかっこに入れて</source>
        <translation>The readings taught in primary school, or also the later readings (Jōyō table) in brackets</translation>
    </message>
    <message>
        <source>英語の意味 (KANJIDIC2)</source>
        <translation>English meanings</translation>
    </message>
    <message>
        <source>漢字の英語の意味を二つ、例の語の下に入れます</source>
        <translation>Puts two English meanings of each kanji (KANJIDIC2) below the example words</translation>
    </message>
    <message>
        <source>テスト</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>書き取り: 漢字のマスを空けて読みを残す。読み: 漢字を残して読みを空ける (ドリルでは例の語)</source>
        <translation>Writing test: kanji squares left empty, readings kept. Reading test: kanji kept, readings left empty (in a drill, of the example words)</translation>
    </message>
    <message>
        <source>答えの色</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>テストの解答のページで答えを描く色 (初期設定は赤)</source>
        <translation>The colour of the answers on the answer pages of a test (red by default)</translation>
    </message>
    <message>
        <source>筆順: KanjiVG、例の語: EDICT
(どちらも CC BY-SA 3.0)</source>
        <translation>Strokes: KanjiVG, words: EDICT
(both CC BY-SA 3.0)</translation>
    </message>
    <message>
        <source>筆順: KanjiVG (Ulrich Apel ほか, CC BY-SA 3.0)
例の語: EDICT、意味と学年: KANJIDIC2 (EDRDG, CC BY-SA 3.0)
読み: 常用漢字表 (平成22年内閣告示第2号)、
音訓の小・中・高等学校段階別割り振り表 (文部科学省, 平成29年3月)</source>
        <translation>Stroke order: KanjiVG (Ulrich Apel and contributors, CC BY-SA 3.0)
Example words: EDICT; meanings and grades: KANJIDIC2 (EDRDG, CC BY-SA 3.0)
Readings: the Jōyō Kanji Table (Cabinet Notice No. 2 of 2010) and
MEXT&apos;s table of readings by school stage (March 2017)</translation>
    </message>
    <message>
        <source>前頁</source>
        <translation>Prev</translation>
    </message>
    <message>
        <source>次頁</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>頁の番号を入れて Enter で、その頁に移ります</source>
        <translation>Type a page number and press Enter to go to that page</translation>
    </message>
    <message>
        <source>ﾌﾟﾚﾋﾞｭｰ</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>全印刷</source>
        <translation>Print all</translation>
    </message>
    <message>
        <source>頁印刷</source>
        <translation>Print page</translation>
    </message>
    <message>
        <source>PDF保存</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Enlarge</translation>
    </message>
    <message>
        <source>プレビューを別のウィンドウに大きく表示します (拡大、縮小、2頁並べて、印刷)</source>
        <translation>Shows the preview large in a window of its own (zoom, two pages side by side, print)</translation>
    </message>
    <message>
        <source>終了(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>WordReader</name>
    <message>
        <source>MeCab の辞書を読み込めません。%1</source>
        <translation>Cannot load the MeCab dictionary. %1</translation>
    </message>
    <message>
        <source>MeCab の辞書 &quot;%1&quot; は UTF-8 ではありません (%2)。</source>
        <translation>The MeCab dictionary &quot;%1&quot; is not UTF-8 (%2).</translation>
    </message>
    <message>
        <source>MeCab は「%1」を解析できません。%2</source>
        <translation>MeCab cannot read 「%1」. %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>漢字ドリルを作れません: 筆順のデータがありません。</source>
        <translation>Cannot make a kanji drill: there is no stroke order data.</translation>
    </message>
    <message>
        <source>テストにする漢字の語がありません。かなのドリルはテストにできません。</source>
        <translation>There are no kanji words to test. A kana drill cannot be a test.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>注意: </source>
        <translation>note: </translation>
    </message>
    <message>
        <source>シートの設定は出力 (--png, --pdf, --trace, --preview-png, --text-out) と共に指定してください。ウィンドウにはテキストファイルだけを渡せます。</source>
        <translation>Give sheet options together with an output (--png, --pdf, --trace, --preview-png, --text-out). The window takes only a text file.</translation>
    </message>
    <message>
        <source>画面がないのでウィンドウを開けません。--png や --pdf などの出力を指定すると、ウィンドウなしでシートを書き出せます (--help を参照)。</source>
        <translation>There is no display to open the window on. With an output such as --png or --pdf the sheets are written without the window (see --help).</translation>
    </message>
</context>
</TS>
