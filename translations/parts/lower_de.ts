<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TFileData</name>
    <message>
        <source>FindFirstFile(&quot;%1&quot;) failed.</source>
        <translation>FindFirstFile(&quot;%1&quot;) ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>TFileDialog</name>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
    <message>
        <source>%1

The folder does not exist.  Check the folder name and try again.</source>
        <extracomment>%1 is the folder; the two blanks after the first sentence are as written.</extracomment>
        <translation>%1

Der Ordner existiert nicht.  Überprüfen Sie den Ordnernamen, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TFont</name>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>%1 is the font&apos;s face, %2 its size in points.</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>, bold</source>
        <extracomment>Each style follows the face and size, after a comma.</extracomment>
        <translation>, fett</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, kursiv</translation>
    </message>
    <message>
        <source>, strikeout</source>
        <translation>, durchgestrichen</translation>
    </message>
    <message>
        <source>, underline</source>
        <translation>, unterstrichen</translation>
    </message>
</context>
<context>
    <name>TFontDialog</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold Italic</source>
        <translation>Fett Kursiv</translation>
    </message>
    <message>
        <source>Effects</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>Stri&amp;keout</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>&amp;Color:</source>
        <translation>&amp;Farbe:</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Font st&amp;yle:</source>
        <translation>Schrifts&amp;til:</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
</context>
<context>
    <name>TInsertObjectDialog</name>
    <message>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
    </message>
    <message>
        <source>Create &amp;New</source>
        <translation>&amp;Neu erstellen</translation>
    </message>
    <message>
        <source>Create from &amp;File</source>
        <translation>Aus &amp;Datei erstellen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>&amp;Display As Icon</source>
        <translation>Als S&amp;ymbol anzeigen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
</context>
<context>
    <name>TInstanceSlot</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 may be changed by other users.</source>
        <translation>Der Ordner %1 kann von anderen Benutzern geändert werden.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot examine the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The folder %1 does not belong to this user.</source>
        <translation>Der Ordner %1 gehört nicht diesem Benutzer.</translation>
    </message>
    <message>
        <source>The folder %1 is open to other users.</source>
        <translation>Der Ordner %1 ist für andere Benutzer zugänglich.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is what failed, %2 the system&apos;s reason.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The slot&apos;s path is too long for a socket</source>
        <translation>Der Pfad des Postfachs ist für einen Socket zu lang</translation>
    </message>
    <message>
        <source>Cannot open the slot&apos;s lock file</source>
        <translation>Die Sperrdatei des Postfachs kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot lock the slot</source>
        <translation>Das Postfach kann nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Cannot create the slot&apos;s socket</source>
        <translation>Der Socket des Postfachs kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The slot is not open</source>
        <translation>Das Postfach ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Cannot create a socket</source>
        <translation>Es kann kein Socket erstellt werden</translation>
    </message>
    <message>
        <source>Cannot reach the slot&apos;s owner</source>
        <translation>Der Besitzer des Postfachs ist nicht erreichbar</translation>
    </message>
    <message>
        <source>A record must have %1 bytes</source>
        <translation>Ein Datensatz muss %1 Byte lang sein</translation>
    </message>
    <message>
        <source>Cannot write to the slot</source>
        <translation>In das Postfach kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot wake the slot&apos;s owner</source>
        <translation>Der Besitzer des Postfachs kann nicht geweckt werden</translation>
    </message>
</context>
<context>
    <name>TPageSetupQtDialog</name>
    <message>
        <source> mm</source>
        <extracomment>A unit after a number; keep the leading space.</extracomment>
        <translation> mm</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source> in</source>
        <translation> Zoll</translation>
    </message>
    <message>
        <source> pc</source>
        <translation> pc</translation>
    </message>
    <message>
        <source> DD</source>
        <translation> DD</translation>
    </message>
    <message>
        <source> CC</source>
        <translation> CC</translation>
    </message>
    <message>
        <source>The left and right margins together (%1) leave no room to print: together they must be less than the paper&apos;s width, %2.</source>
        <translation>Der linke und der rechte Rand zusammen (%1) lassen keinen Platz zum Drucken: Zusammen müssen sie kleiner als die Breite des Papiers sein, %2.</translation>
    </message>
    <message>
        <source>The top and bottom margins together (%1) leave no room to print: together they must be less than the paper&apos;s height, %2.</source>
        <translation>Der obere und der untere Rand zusammen (%1) lassen keinen Platz zum Drucken: Zusammen müssen sie kleiner als die Höhe des Papiers sein, %2.</translation>
    </message>
</context>
<context>
    <name>TPasteSpecialDialog</name>
    <message>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <source>&amp;As:</source>
        <translation>&amp;Als:</translation>
    </message>
    <message>
        <source>Inserts the contents of the Clipboard into your document as %1.</source>
        <extracomment>%1 is what the chosen format gives, e.g. &quot;text without any formatting&quot;.</extracomment>
        <translation>Fügt den Inhalt der Zwischenablage als %1 in Ihr Dokument ein.</translation>
    </message>
</context>
<context>
    <name>TPrinter</name>
    <message>
        <source>Print to PDF</source>
        <translation>In PDF drucken</translation>
    </message>
    <message>
        <source>Warning:  No printer is installed in Windows.  Therefore, some program functions may not be available or may not operate properly.  For the best results, it is recommended that you install at least one printer driver.<byte value="xd"/>
<byte value="xd"/>
If you do not have a printer available, please install the &quot;Generic / Text Only&quot; printer and set the port to &quot;FILE:&quot;.  <byte value="xd"/>
<byte value="xd"/>
After installing a default printer, exit and restart this program.  If you continue to encounter errors, please contact technical support.</source>
        <translation>Warnung:  Im System ist kein Drucker installiert.  Daher stehen einige Funktionen des Programms möglicherweise nicht zur Verfügung oder arbeiten nicht richtig.  Für beste Ergebnisse wird empfohlen, mindestens einen Druckertreiber zu installieren.<byte value="xd"/>
<byte value="xd"/>
Wenn Ihnen kein Drucker zur Verfügung steht, installieren Sie bitte den Drucker &quot;Generic / Text Only&quot; und stellen Sie den Anschluss auf &quot;FILE:&quot;.  <byte value="xd"/>
<byte value="xd"/>
Beenden Sie nach der Installation eines Standarddruckers dieses Programm, und starten Sie es neu.  Wenn weiterhin Fehler auftreten, wenden Sie sich bitte an den technischen Support.</translation>
    </message>
    <message>
        <source>No Printer Installed</source>
        <translation>Kein Drucker installiert</translation>
    </message>
</context>
<context>
    <name>TQtDialogService</name>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Ordner suchen</translation>
    </message>
</context>
<context>
    <name>TQtTextConverter</name>
    <message>
        <source>The document is nested more than %1 levels deep, which cannot be imported.</source>
        <translation>Das Dokument ist mehr als %1 Ebenen tief verschachtelt und kann daher nicht importiert werden.</translation>
    </message>
    <message>
        <source>1 picture was</source>
        <translation>1 Bild wurde</translation>
    </message>
    <message numerus="yes">
        <source>%n pictures were</source>
        <translation>
            <numerusform>%n Bild wurde</numerusform>
            <numerusform>%n Bilder wurden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left out: a picture is taken only from a file in the imported file&apos;s own folder or below it, of at most %2 MiB (%3 MiB in all).</source>
        <extracomment>%1 is &quot;1 picture was&quot; or &quot;%n pictures were&quot;; %2 and %3 are sizes in MiB.</extracomment>
        <translation>%1 ausgelassen: Ein Bild wird nur aus einer Datei im Ordner der importierten Datei oder darunter übernommen, mit höchstens %2 MiB (%3 MiB insgesamt).</translation>
    </message>
</context>
<context>
    <name>TRecoveryStore</name>
    <message>
        <source>cannot make %1</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>cannot lock in %1</source>
        <translation>in %1 kann nicht gesperrt werden</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Cannot open the lock file (%1)</source>
        <translation>Die Sperrdatei kann nicht geöffnet werden (%1)</translation>
    </message>
    <message>
        <source>Cannot lock the hive (%1)</source>
        <translation>Die Konfigurationsdatei kann nicht gesperrt werden (%1)</translation>
    </message>
    <message>
        <source>Cannot write the hive (%1)</source>
        <translation>Die Konfigurationsdatei kann nicht geschrieben werden (%1)</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot move the damaged hive %1 aside (%2)</source>
        <translation>Die beschädigte Konfigurationsdatei %1 kann nicht beiseitegelegt werden (%2)</translation>
    </message>
    <message>
        <source>%1 is read-only</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No key is open</source>
        <translation>Es ist kein Schlüssel geöffnet</translation>
    </message>
    <message>
        <source>No such value (%1)</source>
        <translation>Der Wert existiert nicht (%1)</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot write to a read-only key (%1)</source>
        <translation>In einen schreibgeschützten Schlüssel kann nicht geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>TRichEditControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>The selection is too large to be copied to the clipboard.</source>
        <translation>Die Auswahl ist zu groß, um in die Zwischenablage kopiert zu werden.</translation>
    </message>
    <message>
        <source>RTF cannot be read in plain-text mode.</source>
        <translation>RTF kann im Nur-Text-Modus nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The RTF could not be read.</source>
        <translation>Das RTF konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>TRtfConverter</name>
    <message>
        <source>Program attempted to create multiple instances of the TRtfConverter class.</source>
        <translation>Das Programm hat versucht, mehrere Instanzen der Klasse TRtfConverter zu erstellen.</translation>
    </message>
    <message>
        <source>Unable to load library</source>
        <translation>Die Bibliothek kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Unable to initialize library (required entry points missing)</source>
        <translation>Die Bibliothek kann nicht initialisiert werden (benötigte Einsprungpunkte fehlen)</translation>
    </message>
    <message>
        <source>Unable to initialize library (initialization failed)</source>
        <translation>Die Bibliothek kann nicht initialisiert werden (Initialisierung fehlgeschlagen)</translation>
    </message>
    <message>
        <source>Format invalid</source>
        <translation>Ungültiges Format</translation>
    </message>
</context>
<context>
    <name>TRtfReader</name>
    <message>
        <source>The data is not in the rich text format.</source>
        <translation>Die Daten liegen nicht im Rich-Text-Format vor.</translation>
    </message>
    <message>
        <source>No document to read into.</source>
        <translation>Kein Dokument, in das gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>TRuxRichEdit</name>
    <message>
        <source>Formatted Text (RTF)</source>
        <translation>Formatierter Text (RTF)</translation>
    </message>
    <message>
        <source>text with font and paragraph formatting</source>
        <translation>Text mit Zeichen- und Absatzformatierung</translation>
    </message>
    <message>
        <source>Formatted Text (HTML)</source>
        <translation>Formatierter Text (HTML)</translation>
    </message>
    <message>
        <source>Unformatted Text</source>
        <translation>Unformatierter Text</translation>
    </message>
    <message>
        <source>text without any formatting</source>
        <translation>Text ohne jede Formatierung</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>a bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>RichEdit refused to paste object.</source>
        <translation>RichEdit hat das Einfügen des Objekts abgelehnt.</translation>
    </message>
    <message>
        <source>RichEdit refused to insert object.</source>
        <translation>RichEdit hat das Einfügen des Objekts abgelehnt.</translation>
    </message>
    <message>
        <source>Unable to read %1.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Load Failure</source>
        <extracomment>%1 is the reason the file could not be read to its end.</extracomment>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Load Failure: %1</source>
        <translation>Fehler beim Laden: %1</translation>
    </message>
    <message>
        <source>Cannot Undo</source>
        <translation>Rückgängig nicht möglich</translation>
    </message>
    <message>
        <source>Undo Typing</source>
        <translation>Eingabe rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Delete</source>
        <translation>Löschen rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Drop Object</source>
        <translation>Ablegen rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Cut</source>
        <translation>Ausschneiden rückgängig machen</translation>
    </message>
    <message>
        <source>Undo Paste</source>
        <translation>Einfügen rückgängig machen</translation>
    </message>
    <message>
        <source>Cannot Redo</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <source>Redo Typing</source>
        <translation>Eingabe wiederherstellen</translation>
    </message>
    <message>
        <source>Redo Delete</source>
        <translation>Löschen wiederherstellen</translation>
    </message>
    <message>
        <source>Redo Drop Object</source>
        <translation>Ablegen wiederherstellen</translation>
    </message>
    <message>
        <source>Redo Cut</source>
        <translation>Ausschneiden wiederherstellen</translation>
    </message>
    <message>
        <source>Redo Paste</source>
        <translation>Einfügen wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
</context>
<context>
    <name>TRuxRichEditStrings</name>
    <message>
        <source>Load Failure</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>Save failure</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>CreateDynamicInstance() failure.</source>
        <translation>CreateDynamicInstance() ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Failed to save stream.</source>
        <translation>Der Datenstrom konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to load stream.</source>
        <translation>Der Datenstrom konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>TSafeSave</name>
    <message>
        <source>Cannot read the link %1: %2</source>
        <translation>Die Verknüpfung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot follow the link %1: %2</source>
        <translation>Der Verknüpfung %1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot sync the folder %1: %2</source>
        <translation>Der Ordner %1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot create a temporary file in %1: %2</source>
        <translation>In %1 kann keine temporäre Datei erstellt werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the backup %1: %2</source>
        <translation>Die Sicherungskopie %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot name the backup %1: %2</source>
        <translation>Die Sicherungskopie %1 kann nicht benannt werden: %2</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>; the old content is kept in %1</source>
        <translation>; der alte Inhalt ist in %1 erhalten</translation>
    </message>
    <message>
        <source>Cannot set the mode of %1: %2</source>
        <translation>Die Zugriffsrechte von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot sync %1: %2</source>
        <translation>%1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot save over the write-protected file %1: %2</source>
        <translation>Die schreibgeschützte Datei %1 kann nicht überschrieben werden: %2</translation>
    </message>
    <message>
        <source>The folder does not let this user replace %1: %2</source>
        <translation>Der Ordner erlaubt diesem Benutzer nicht, %1 zu ersetzen: %2</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Kein Dateiname</translation>
    </message>
    <message>
        <source>Cannot inspect %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>Cannot save over %1: %2</source>
        <translation>%1 kann nicht überschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TSharedLibrary</name>
    <message>
        <source>not an absolute path: %1</source>
        <translation>kein absoluter Pfad: %1</translation>
    </message>
    <message>
        <source>cannot load %1</source>
        <translation>%1 kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>TTextCodec</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 mit BOM</translation>
    </message>
    <message>
        <source>UTF-16 LE with BOM</source>
        <translation>UTF-16 LE mit BOM</translation>
    </message>
    <message>
        <source>UTF-16 BE with BOM</source>
        <translation>UTF-16 BE mit BOM</translation>
    </message>
    <message>
        <source>UTF-32 LE with BOM</source>
        <translation>UTF-32 LE mit BOM</translation>
    </message>
    <message>
        <source>UTF-32 BE with BOM</source>
        <translation>UTF-32 BE mit BOM</translation>
    </message>
</context>
<context>
    <name>TTextConverter</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Die Datei kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The conversion program failed.</source>
        <translation>Das Konvertierungsprogramm ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>Insufficient memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The document is too large.</source>
        <translation>Das Dokument ist zu groß.</translation>
    </message>
    <message>
        <source>The output file cannot be created.</source>
        <translation>Die Ausgabedatei kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The converter does not write this format.</source>
        <translation>Der Konverter schreibt dieses Format nicht.</translation>
    </message>
</context>
<context>
    <name>TTraceMonitor</name>
    <message>
        <source>The path %1 is too long for a socket.</source>
        <translation>Der Pfad %1 ist für einen Socket zu lang.</translation>
    </message>
    <message>
        <source>Another trace monitor is running (%1).</source>
        <translation>Ein anderer Trace-Monitor läuft bereits (%1).</translation>
    </message>
    <message>
        <source>Cannot listen at %1: %2</source>
        <translation>An %1 kann nicht empfangen werden: %2</translation>
    </message>
</context>
<context>
    <name>TUserName</name>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>TViewType</name>
    <message>
        <source>Plain Text</source>
        <translation>Nur-Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Datei-Dump</translation>
    </message>
</context>
</TS>
