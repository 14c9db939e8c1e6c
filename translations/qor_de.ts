<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>TAboutBox</name>
    <message>
        <source>Qor is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

Qor is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with Qor. If not, see &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>Qor ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.

Qor wird in der Hoffnung verbreitet, dass es nützlich sein wird, aber OHNE JEDE GEWÄHRLEISTUNG, sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten finden Sie in der GNU General Public License.

Sie sollten eine Kopie der GNU General Public License zusammen mit Qor erhalten haben. Falls nicht, siehe &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>%1 is the program&apos;s title.</extracomment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;DLL Info</source>
        <translation>&amp;DLL-Info</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Loaded RichEdit DLL version %1<byte value="xd"/>
<byte value="xd"/>
Major Version = %2<byte value="xd"/>
Minor Version = %3<byte value="xd"/>
Release Version = %4<byte value="xd"/>
Build Version = %5</source>
        <extracomment>Keep the line breaks (<byte value="xd"/>
) and the &quot; = &quot; of each line.</extracomment>
        <translation>Geladene RichEdit-DLL-Version %1<byte value="xd"/>
<byte value="xd"/>
Hauptversion = %2<byte value="xd"/>
Nebenversion = %3<byte value="xd"/>
Release-Version = %4<byte value="xd"/>
Build-Version = %5</translation>
    </message>
</context>
<context>
    <name>TAppMessageHook</name>
    <message>
        <source>The file name was cut off on its way from another copy of the program.</source>
        <translation>Der Dateiname wurde auf dem Weg von einer anderen Kopie des Programms abgeschnitten.</translation>
    </message>
</context>
<context>
    <name>TCommandLine</name>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>no printer is installed</source>
        <translation>kein Drucker ist installiert</translation>
    </message>
    <message>
        <source>unknown printer %1; the printers are: %2</source>
        <translation>unbekannter Drucker %1; die Drucker sind: %2</translation>
    </message>
    <message>
        <source>cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be printed on %2</source>
        <translation>%1 konnte nicht auf %2 gedruckt werden</translation>
    </message>
    <message>
        <source>cannot print %1: %2</source>
        <translation>%1 kann nicht gedruckt werden: %2</translation>
    </message>
    <message>
        <source>unknown page style %1; the styles are: %2</source>
        <translation>unbekannter Seitenstil %1; die Stile sind: %2</translation>
    </message>
    <message>
        <source>the PDF file may not replace the document being printed: %1</source>
        <translation>die PDF-Datei darf das gedruckte Dokument nicht ersetzen: %1</translation>
    </message>
    <message>
        <source>cannot write %1: no such folder</source>
        <translation>%1 kann nicht geschrieben werden: Ordner nicht vorhanden</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--print needs a FILE</source>
        <translation>--print braucht eine DATEI</translation>
    </message>
    <message>
        <source>--output takes one FILE</source>
        <translation>--output nimmt nur eine DATEI</translation>
    </message>
    <message>
        <source>Usage: qor [--help | --version] [--] [FILE...]
       qor --print [--printer NAME] [--style NAME] [--output FILE.pdf] [--] FILE...
Opens each FILE in a tab of its own: plain text and rich text (RTF) for editing, any
other file read-only as a dump of its bytes. While the editor runs, a new start hands
its files to the running window.

  --help     print this text and exit
  --version  print the version of qor and of Qt and exit
  --         end the options: every later argument is a FILE

  --print    print each FILE as the Print command does, without a window, and exit
  --printer NAME     on that printer (default: the configured one)
  --style NAME       with that page style (default: the configured current style)
  --output FILE.pdf  into that PDF file with the &quot;Print to PDF&quot; printer (one FILE)
</source>
        <extracomment>The whole text of --help. The option names, NAME, FILE and FILE.pdf are what the user types and stay; keep the line breaks and the column of the explanations.</extracomment>
        <translation>Aufruf: qor [--help | --version] [--] [FILE...]
        qor --print [--printer NAME] [--style NAME] [--output FILE.pdf] [--] FILE...
Öffnet jede Datei FILE in einem eigenen Tab: reinen Text und Rich Text (RTF) zum
Bearbeiten, jede andere Datei schreibgeschützt als Auszug ihrer Bytes. Läuft der Editor
bereits, übergibt ein neuer Start seine Dateien an das laufende Fenster.

  --help     diesen Text ausgeben und beenden
  --version  die Version von qor und von Qt ausgeben und beenden
  --         Ende der Optionen: jedes weitere Argument ist eine Datei FILE

  --print    jede Datei FILE wie der Befehl Drucken drucken, ohne Fenster, und beenden
  --printer NAME     auf diesem Drucker (Vorgabe: der eingestellte)
  --style NAME       mit diesem Seitenstil (Vorgabe: der eingestellte aktuelle Stil)
  --output FILE.pdf  in diese PDF-Datei mit dem Drucker „Print to PDF“ (nur eine Datei FILE)
</translation>
    </message>
    <message>
        <source>Try &apos;qor --help&apos;.</source>
        <translation>Siehe &apos;qor --help&apos;.</translation>
    </message>
    <message>
        <source>the running copy did not confirm within %1 seconds that it has the files; they open there if it takes them later.</source>
        <translation>die laufende Kopie hat nicht innerhalb von %1 Sekunden bestätigt, dass sie die Dateien hat; sie öffnen sich dort, wenn sie sie später übernimmt.</translation>
    </message>
    <message>
        <source>cannot tell whether the editor is already running (%1); this copy runs on its own.</source>
        <translation>es lässt sich nicht feststellen, ob der Editor bereits läuft (%1); diese Kopie läuft eigenständig.</translation>
    </message>
</context>
<context>
    <name>TCustomFindForm</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
</context>
<context>
    <name>TCustomReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>TCustomReplaceForm</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Match &amp;whole word only</source>
        <translation>Nur &amp;ganze Wörter</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Groß-/Kleinschreibung &amp;beachten</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find &amp;Back</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Erse&amp;tzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>&amp;Ersetzen durch:</translation>
    </message>
</context>
<context>
    <name>TDocPropertiesForm</name>
    <message>
        <source>%1 byte</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation>%1 Byte</translation>
    </message>
    <message numerus="yes">
        <source>%1 bytes</source>
        <extracomment>%1 is the size with the user&apos;s thousands separators</extracomment>
        <translation>
            <numerusform>%1 Byte</numerusform>
            <numerusform>%1 Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Document Properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Short Name:</source>
        <translation>Kurzname:</translation>
    </message>
    <message>
        <source>Created On:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Modified On:</source>
        <translation>Geändert am:</translation>
    </message>
    <message>
        <source>Default Tabs:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Default Font:</source>
        <translation>Standardschrift:</translation>
    </message>
    <message>
        <source>Viewing As:</source>
        <translation>Angezeigt als:</translation>
    </message>
    <message>
        <source>Size (memory):</source>
        <translation>Größe (Speicher):</translation>
    </message>
    <message>
        <source>Size (disk):</source>
        <translation>Größe (Datenträger):</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Plain Text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>%1 is the name of the encoding a plain text is read and saved in</extracomment>
        <translation>(%1)</translation>
    </message>
    <message numerus="yes">
        <source>%Ln characters</source>
        <translation>
            <numerusform>%Ln Zeichen</numerusform>
            <numerusform>%Ln Zeichen</numerusform>
        </translation>
    </message>
    <message>
        <source>(unsaved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
</context>
<context>
    <name>TDocumentJournals</name>
    <message>
        <source>The journal cannot be read.</source>
        <translation>Das Journal kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file changed since, and the text cannot be made again without it.</source>
        <translation>Die Datei wurde seitdem geändert, und ohne sie lässt sich der Text nicht wiederherstellen.</translation>
    </message>
    <message>
        <source>The document&apos;s file cannot be opened.</source>
        <translation>Die Datei des Dokuments kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The journal does not fit the text it began from.</source>
        <translation>Das Journal passt nicht zu dem Text, von dem es ausging.</translation>
    </message>
</context>
<context>
    <name>TDocumentTypesEditForm</name>
    <message>
        <source>Document Types</source>
        <translation>Dokumenttypen</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TDocumentTypesForm</name>
    <message>
        <source>Document Types</source>
        <translation>Dokumenttypen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>View Type</source>
        <translation>Ansichtstyp</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
</context>
<context>
    <name>TFavoritesForm</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>File, Folder, or Filter</source>
        <translation>Datei, Ordner oder Filter</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Browse</source>
        <translation>&amp;Durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Duplicate items are not allowed (&quot;%1&quot;).</source>
        <translation>Doppelte Einträge sind nicht erlaubt („%1“).</translation>
    </message>
    <message>
        <source>Edit Favorites</source>
        <translation>Favoriten bearbeiten</translation>
    </message>
</context>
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
    <name>TFilePageControl</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is the converter&apos;s message, %2 its error code</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Conversion failed<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Konvertierung fehlgeschlagen<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importing %1</source>
        <translation>%1 wird importiert</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ungültiges Dateiformat</translation>
    </message>
    <message>
        <source>%1 - Import Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Dokument importieren</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the imported file&apos;s name, %2 the converter&apos;s notice</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Import Error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>%1 - Exporting %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation>%1 - %2 wird exportiert</translation>
    </message>
    <message>
        <source>This document is open.  Please choose another name.</source>
        <translation>Dieses Dokument ist geöffnet.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>%1 already exists.  Replace it?</source>
        <translation>%1 ist bereits vorhanden.  Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file is too large to be shown as a file dump: its offsets do not fit the dump&apos;s 8 hexadecimal digits (4 GiB).</source>
        <translation>Die Datei ist zu groß für die Hex-Ansicht: Ihre Positionen passen nicht in die 8 hexadezimalen Stellen der Ansicht (4 GiB).</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; has been changed or replaced on disk since it was opened as a file dump.  What the dump shows may no longer match the file, and lines that can no longer be read are shown blank.

Close the document and open the file again to see its current content.</source>
        <translation>Die Datei „%1“ wurde auf dem Datenträger geändert oder ersetzt, seit sie in der Hex-Ansicht geöffnet wurde.  Was die Ansicht zeigt, stimmt möglicherweise nicht mehr mit der Datei überein, und Zeilen, die sich nicht mehr lesen lassen, bleiben leer.

Schließen Sie das Dokument und öffnen Sie die Datei erneut, um ihren aktuellen Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>%1 - File Dump</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Hex-Ansicht</translation>
    </message>
    <message>
        <source>%1 - Saving %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s title</extracomment>
        <translation>%1 - %2 wird gespeichert</translation>
    </message>
    <message>
        <source>%1 - Open Document</source>
        <extracomment>%1 is the application&apos;s title</extracomment>
        <translation>%1 - Dokument öffnen</translation>
    </message>
    <message>
        <source>Saving &quot;%1&quot; was cut off before it finished, so the file may be incomplete.  A copy of the file as it was before that save was kept.

Restore the file from that copy?  (No opens the file as it is now and removes the copy.)</source>
        <translation>Das Speichern von „%1“ wurde unterbrochen, bevor es fertig war; die Datei ist daher möglicherweise unvollständig.  Eine Kopie der Datei im Zustand vor diesem Speichern wurde aufbewahrt.

Möchten Sie die Datei aus dieser Kopie wiederherstellen?  („Nein“ öffnet die Datei in ihrem jetzigen Zustand und entfernt die Kopie.)</translation>
    </message>
    <message>
        <source>Error opening file &quot;%1&quot;.</source>
        <translation>Fehler beim Öffnen der Datei „%1“.</translation>
    </message>
    <message>
        <source>File Open Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>%1 has been changed by another program.  Do you want to reload it?</source>
        <translation>%1 wurde von einem anderen Programm geändert.  Möchten Sie die Datei neu laden?</translation>
    </message>
    <message>
        <source>Sorry.  This feature is not yet implemented.</source>
        <extracomment>%1 is the application&apos;s title; &quot;File | Save All&quot; names the menu command</extracomment>
        <translation>Diese Funktion ist leider noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 - File | Save All</source>
        <translation>%1 - Datei | Alle speichern</translation>
    </message>
    <message>
        <source>This document has been changed.  Save before %1?</source>
        <extracomment>%1 is what is about to happen: &quot;closing&quot; or &quot;reloading&quot;</extracomment>
        <translation>Dieses Dokument wurde geändert.  Vor %1 speichern?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Save anyway?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Plain Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>Rich Text (RTF) File</source>
        <translation>Rich-Text-Datei (RTF)</translation>
    </message>
    <message>
        <source>File Dump Text File</source>
        <translation>Hex-Ansicht als Textdatei</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>This document is open in another window.  Please choose another name.</source>
        <translation>Dieses Dokument ist in einem anderen Fenster geöffnet.  Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>This document was opened as Read-Only.  Do you want to save the document to the original file anyway?</source>
        <translation>Dieses Dokument wurde schreibgeschützt geöffnet.  Möchten Sie es trotzdem in der ursprünglichen Datei speichern?</translation>
    </message>
    <message>
        <source>Unable to save document as %1.  

The destination file or folder may be write-protected (read-only) or the destination drive may be full.  Try a different file name or folder.</source>
        <translation>Das Dokument kann nicht als %1 gespeichert werden.  

Die Zieldatei oder der Zielordner ist möglicherweise schreibgeschützt, oder auf dem Ziellaufwerk ist kein Platz mehr.  Versuchen Sie es mit einem anderen Dateinamen oder Ordner.</translation>
    </message>
    <message>
        <source>closing</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation>dem Schließen</translation>
    </message>
    <message>
        <source>reloading</source>
        <extracomment>Fills &quot;Save before %1?&quot;</extracomment>
        <translation>dem Neuladen</translation>
    </message>
</context>
<context>
    <name>TFileTabSheet</name>
    <message>
        <source>Exporting %1</source>
        <translation>%1 wird exportiert</translation>
    </message>
    <message>
        <source>Conversion failed</source>
        <translation>Konvertierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export Error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Unable to paste requested format.</source>
        <translation>Das gewünschte Format kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <source>Unable to insert the requested object.</source>
        <translation>Das gewünschte Objekt kann nicht eingefügt werden.</translation>
    </message>
    <message>
        <source>Insert Object</source>
        <translation>Objekt einfügen</translation>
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
    <name>TGotoLineForm</name>
    <message>
        <source>Go To Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Go To Line:</source>
        <translation>Gehe zu Zeile:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>TNewStyleForm</name>
    <message>
        <source>New Style</source>
        <translation>Neuer Stil</translation>
    </message>
    <message>
        <source>Enter a name for the new page style:</source>
        <translation>Geben Sie einen Namen für den neuen Seitenstil ein:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
    <name>TPreferencesForm</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Formatierter Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Hex-Ansicht</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hide Tool Bar</source>
        <translation>Werkzeugleiste ausblenden</translation>
    </message>
    <message>
        <source>Flat Tool Bar Buttons</source>
        <translation>Flache Knöpfe in der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Buttons Always Hot</source>
        <translation>Knöpfe immer hervorheben</translation>
    </message>
    <message>
        <source>Show Button Hints</source>
        <translation>Kurzinfos zu Knöpfen anzeigen</translation>
    </message>
    <message>
        <source>Hide Status Bar</source>
        <translation>Statusleiste ausblenden</translation>
    </message>
    <message>
        <source>Remember Open Files</source>
        <translation>Geöffnete Dateien merken</translation>
    </message>
    <message>
        <source>Tool Bar Icons</source>
        <translation>Symbole der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Large Icons</source>
        <translation>Große Symbole</translation>
    </message>
    <message>
        <source>Small Icons</source>
        <translation>Kleine Symbole</translation>
    </message>
    <message>
        <source>No Icons</source>
        <translation>Keine Symbole</translation>
    </message>
    <message>
        <source>Tool Bar Captions</source>
        <translation>Beschriftung der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Captions Below</source>
        <translation>Beschriftung unten</translation>
    </message>
    <message>
        <source>Captions Right</source>
        <translation>Beschriftung rechts</translation>
    </message>
    <message>
        <source>No Captions</source>
        <translation>Keine Beschriftung</translation>
    </message>
    <message>
        <source>Size When Opened</source>
        <translation>Größe beim Öffnen</translation>
    </message>
    <message>
        <source>Last Normal or Maximized</source>
        <translation>Zuletzt normal oder maximiert</translation>
    </message>
    <message>
        <source>Always Maximized</source>
        <translation>Immer maximiert</translation>
    </message>
    <message>
        <source>Always Minimized</source>
        <translation>Immer minimiert</translation>
    </message>
    <message>
        <source>Always Normal</source>
        <translation>Immer normal</translation>
    </message>
    <message>
        <source>Reopen Files List:</source>
        <translation>Liste zuletzt geöffneter Dateien:</translation>
    </message>
    <message>
        <source>Default Word Wrap</source>
        <translation>Standard-Zeilenumbruch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>To Window</source>
        <translation>Am Fenster</translation>
    </message>
    <message>
        <source>To Page</source>
        <translation>An der Seite</translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Default Extension:</source>
        <translation>Standard-Dateiendung:</translation>
    </message>
    <message>
        <source>Default &amp;Font</source>
        <translation>Standard&amp;schrift</translation>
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
    <name>TProgressForm</name>
    <message>
        <source>%1 - Loading </source>
        <extracomment>%1 is the application&apos;s title; the trailing space stays</extracomment>
        <translation>%1 - Wird geladen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TQorApplication</name>
    <message>
        <source>Unknown exception.</source>
        <translation>Unbekannte Ausnahme.</translation>
    </message>
</context>
<context>
    <name>TQorMainForm</name>
    <message>
        <source>Plain Text</source>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>Rich Text</source>
        <translation>Rich Text</translation>
    </message>
    <message>
        <source>File Dump</source>
        <translation>Dateiauszug</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Num Lock</source>
        <translation>Num</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>Feststell</translation>
    </message>
    <message>
        <source>Offset: %1 (%2)</source>
        <extracomment>The position in a file dump: %1 the offset in hexadecimal (&quot;0000:0010&quot;), %2 in decimal.</extracomment>
        <translation>Position: %1 (%2)</translation>
    </message>
    <message>
        <source>Offset: </source>
        <translation>Position: </translation>
    </message>
    <message>
        <source>Line %1  Column %2</source>
        <translation>Zeile %1  Spalte %2</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>An error was encountered when sending mail.  MAPI returned an error code of %1.</source>
        <translation>Beim Senden der E-Mail ist ein Fehler aufgetreten.  MAPI hat den Fehlercode %1 zurückgegeben.</translation>
    </message>
    <message>
        <source>%1 - File | Send</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title, then the menu path.</extracomment>
        <translation>%1 - Datei | Senden</translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Wrap Document Tabs setting.</source>
        <translation>Sie müssen alle Dokumentfenster schließen, bevor Sie die Einstellung „Registerkarten umbrechen“ ändern.</translation>
    </message>
    <message>
        <source>You must close all document windows before changing the Stay On Top setting.</source>
        <translation>Sie müssen alle Dokumentfenster schließen, bevor Sie die Einstellung „Immer im Vordergrund“ ändern.</translation>
    </message>
    <message>
        <source>Error reading configuration information from the Registry.<byte value="xd"/>
<byte value="xd"/>
If this is the first time that you have run this program, please ignore this warning.<byte value="xd"/>
<byte value="xd"/>
If you have run this program before, this error, although unusual, is not fatal.  However, user configurable options, such as printer selections and page layouts cannot be restored.  Changes you make to your configuration during the current session will, if possible, be saved when you exit the program.  They should then be available when the program is run again.</source>
        <translation>Fehler beim Lesen der Konfiguration aus der Registrierung.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie dieses Programm zum ersten Mal starten, ignorieren Sie bitte diese Warnung.<byte value="xd"/>
<byte value="xd"/>
Wenn Sie dieses Programm schon früher gestartet haben, ist dieser Fehler zwar ungewöhnlich, aber nicht schwerwiegend.  Benutzereinstellungen wie die Druckerauswahl und das Seitenlayout können jedoch nicht wiederhergestellt werden.  Änderungen, die Sie in dieser Sitzung an der Konfiguration vornehmen, werden nach Möglichkeit beim Beenden des Programms gespeichert.  Sie sollten dann beim nächsten Start des Programms wieder verfügbar sein.</translation>
    </message>
    <message>
        <source>Error writing configuration information to registry.<byte value="xd"/>
<byte value="xd"/>
This error is unusual, but not fatal.  Any changes that you have made to the program&apos;s configuration may not have been saved.  The next time that you start the program, configuration changes that you have made in the current session may not be restored.</source>
        <translation>Fehler beim Schreiben der Konfiguration in die Registrierung.<byte value="xd"/>
<byte value="xd"/>
Dieser Fehler ist ungewöhnlich, aber nicht schwerwiegend.  Änderungen, die Sie an der Konfiguration des Programms vorgenommen haben, wurden möglicherweise nicht gespeichert.  Beim nächsten Start des Programms werden die in dieser Sitzung vorgenommenen Änderungen der Konfiguration möglicherweise nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation>Qor-Fehler</translation>
    </message>
    <message>
        <source>Save current configuration information now?</source>
        <translation>Die aktuelle Konfiguration jetzt speichern?</translation>
    </message>
    <message>
        <source>Restore configuration information now?</source>
        <translation>Die Konfiguration jetzt wiederherstellen?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The font size must be between %1 and %2 points.</source>
        <translation>Die Schriftgröße muss zwischen %1 und %2 Punkt liegen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the current document</source>
        <translation>Das aktuelle Dokument schließen</translation>
    </message>
    <message>
        <source>Close All</source>
        <translation>Alle schließen</translation>
    </message>
    <message>
        <source>Close all open documents</source>
        <translation>Alle geöffneten Dokumente schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the current document</source>
        <translation>Das aktuelle Dokument speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save the current document to a new file or folder</source>
        <translation>Das aktuelle Dokument in eine neue Datei oder einen anderen Ordner speichern</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Print the current document</source>
        <translation>Das aktuelle Dokument drucken</translation>
    </message>
    <message>
        <source>Line 1 Column 1</source>
        <translation>Zeile 1 Spalte 1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>New|Create a new document</source>
        <translation>Neu|Ein neues Dokument erstellen</translation>
    </message>
    <message>
        <source>&amp;Plain Text          </source>
        <translation>&amp;Reiner Text          </translation>
    </message>
    <message>
        <source>Create a new plain text document</source>
        <translation>Ein neues Dokument mit reinem Text erstellen</translation>
    </message>
    <message>
        <source>&amp;Rich Text</source>
        <translation>R&amp;ich Text</translation>
    </message>
    <message>
        <source>Create a new Rich Text (RTF) document</source>
        <translation>Ein neues Rich-Text-Dokument (RTF) erstellen</translation>
    </message>
    <message>
        <source>&amp;File Dump</source>
        <translation>&amp;Dateiauszug</translation>
    </message>
    <message>
        <source>Create a new file dump document</source>
        <translation>Einen neuen Dateiauszug erstellen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open|Open an existing document</source>
        <translation>Öffnen|Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Reopen</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Open a recently used file</source>
        <translation>Eine zuletzt verwendete Datei öffnen</translation>
    </message>
    <message>
        <source>&amp;Favorites...</source>
        <translation>F&amp;avoriten...</translation>
    </message>
    <message>
        <source>Go to the list of favorites to open a file or edit the list</source>
        <translation>Zur Liste der Favoriten, um eine Datei zu öffnen oder die Liste zu bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save|Save the current document</source>
        <translation>Speichern|Das aktuelle Dokument speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the current document with to different name or folder</source>
        <translation>Das aktuelle Dokument unter einem anderen Namen oder in einem anderen Ordner speichern</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <source>Save all modified documents</source>
        <translation>Alle geänderten Dokumente speichern</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>Close|Close the current document</source>
        <translation>Schließen|Das aktuelle Dokument schließen</translation>
    </message>
    <message>
        <source>Close All|Close all open documents</source>
        <translation>Alle schließen|Alle geöffneten Dokumente schließen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print|Print the current document</source>
        <translation>Drucken|Das aktuelle Dokument drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Preview|Display the current document formatted to print</source>
        <translation>Vorschau|Das aktuelle Dokument so anzeigen, wie es gedruckt wird</translation>
    </message>
    <message>
        <source>Pa&amp;ge Setup...</source>
        <translation>Seite einric&amp;hten...</translation>
    </message>
    <message>
        <source>Page Setup|Change print margins, orientation, and other settings</source>
        <translation>Seite einrichten|Ränder, Ausrichtung und andere Einstellungen für den Druck ändern</translation>
    </message>
    <message>
        <source>Page St&amp;yle...</source>
        <translation>Seitens&amp;til...</translation>
    </message>
    <message>
        <source>Select the style sheet to be used for printing</source>
        <translation>Die Stilvorlage für den Druck auswählen</translation>
    </message>
    <message>
        <source>Sen&amp;d...</source>
        <translation>S&amp;enden...</translation>
    </message>
    <message>
        <source>Send active document as plain text via electronic mail</source>
        <translation>Das aktive Dokument als reinen Text per E-Mail senden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Close all documents and exit the program</source>
        <translation>Beenden|Alle Dokumente schließen und das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo|Undo last change</source>
        <translation>Rückgängig|Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo|Redo last undone change</source>
        <translation>Wiederholen|Die zuletzt rückgängig gemachte Änderung wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut|Cut to ClipBoard</source>
        <translation>Ausschneiden|In die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copy to ClipBoard</source>
        <translation>Kopieren|In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste|Paste from ClipBoard</source>
        <translation>Einfügen|Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste &amp;Special...</source>
        <translation>&amp;Inhalte einfügen...</translation>
    </message>
    <message>
        <source>Select format for pasting clipboard contents into document</source>
        <translation>Das Format wählen, in dem der Inhalt der Zwischenablage eingefügt wird</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select all text in the current document</source>
        <translation>Den ganzen Text des aktuellen Dokuments markieren</translation>
    </message>
    <message>
        <source>Insert &amp;Date</source>
        <translation>&amp;Datum einfügen</translation>
    </message>
    <message>
        <source>Insert Date|Insert the current date and time into the current document</source>
        <translation>Datum einfügen|Das aktuelle Datum und die Uhrzeit in das aktuelle Dokument einfügen</translation>
    </message>
    <message>
        <source>Insert &amp;Object</source>
        <translation>&amp;Objekt einfügen</translation>
    </message>
    <message>
        <source>Insert an embedded object into the current document</source>
        <translation>Ein eingebettetes Objekt in das aktuelle Dokument einfügen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Find|Find text in document</source>
        <translation>Suchen|Text im Dokument suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace|Replace text in document</source>
        <translation>Ersetzen|Text im Dokument ersetzen</translation>
    </message>
    <message>
        <source>&amp;Search Forward</source>
        <translation>&amp;Vorwärts suchen</translation>
    </message>
    <message>
        <source>Search Forward|Repeat last search operation forward</source>
        <translation>Vorwärts suchen|Die letzte Suche vorwärts wiederholen</translation>
    </message>
    <message>
        <source>Search &amp;Backward</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
    <message>
        <source>Seach Backward|Repeat last search operation backward</source>
        <translation>Rückwärts suchen|Die letzte Suche rückwärts wiederholen</translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>Go to a specified in the current document</source>
        <translation>Zu einer bestimmten Zeile im aktuellen Dokument gehen</translation>
    </message>
    <message>
        <source>For&amp;mat</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Bold|Add/remove bold formatting to/from selected text</source>
        <translation>Fett|Den markierten Text fett formatieren oder die Formatierung entfernen</translation>
    </message>
    <message>
        <source>&amp;Italics</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Italics|Add/remove italic formatting to/from selected text</source>
        <translation>Kursiv|Den markierten Text kursiv formatieren oder die Formatierung entfernen</translation>
    </message>
    <message>
        <source>&amp;Underlne</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Underline|Add/remove underline format to/from selected text</source>
        <translation>Unterstrichen|Den markierten Text unterstreichen oder die Unterstreichung entfernen</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schriftart...</translation>
    </message>
    <message>
        <source>Font|Set font for selected text</source>
        <translation>Schriftart|Die Schriftart des markierten Textes festlegen</translation>
    </message>
    <message>
        <source>Bullet &amp;Style</source>
        <translation>Auf&amp;zählungszeichen</translation>
    </message>
    <message>
        <source>Bullets|Toggle paragraph bullet style</source>
        <translation>Aufzählung|Aufzählungszeichen für den Absatz ein- oder ausschalten</translation>
    </message>
    <message>
        <source>&amp;Alignment</source>
        <translation>&amp;Ausrichtung</translation>
    </message>
    <message>
        <source>Paragraph|Set paragraph alignment to left, centered, or right</source>
        <translation>Absatz|Den Absatz links, zentriert oder rechts ausrichten</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>Left|Align paragraph text to the left margin</source>
        <translation>Links|Den Absatz am linken Rand ausrichten</translation>
    </message>
    <message>
        <source>&amp;Center</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>Center|Center paragraph text between margins</source>
        <translation>Zentriert|Den Absatz zwischen den Rändern zentrieren</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Right|Align paragraph text to the right margin</source>
        <translation>Rechts|Den Absatz am rechten Rand ausrichten</translation>
    </message>
    <message>
        <source>I&amp;ndent</source>
        <translation>&amp;Einrücken</translation>
    </message>
    <message>
        <source>Indent|Indent paragraph to next tab stop</source>
        <translation>Einrücken|Den Absatz bis zum nächsten Tabstopp einrücken</translation>
    </message>
    <message>
        <source>&amp;Outdent</source>
        <translation>Aus&amp;rücken</translation>
    </message>
    <message>
        <source>Outdent|Outdent paragraph to prior tab stop</source>
        <translation>Ausrücken|Den Absatz bis zum vorigen Tabstopp ausrücken</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>Do&amp;kument</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Eigenschaften...</translation>
    </message>
    <message>
        <source>View document properties</source>
        <translation>Die Eigenschaften des Dokuments anzeigen</translation>
    </message>
    <message>
        <source>&amp;Word Wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>Set word wrap to window, printer page, or off</source>
        <translation>Zeilenumbruch am Fenster, an der Druckseite oder aus</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>Display text without breaking long lines</source>
        <translation>Text anzeigen, ohne lange Zeilen umzubrechen</translation>
    </message>
    <message>
        <source>To &amp;Window</source>
        <translation>Am &amp;Fenster</translation>
    </message>
    <message>
        <source>Break long lines to fit within the window</source>
        <translation>Lange Zeilen so umbrechen, dass sie in das Fenster passen</translation>
    </message>
    <message>
        <source>To &amp;Printer</source>
        <translation>Am &amp;Drucker</translation>
    </message>
    <message>
        <source>Break long lines to fit within the current printer page margins</source>
        <translation>Lange Zeilen so umbrechen, dass sie zwischen die Seitenränder des aktuellen Druckers passen</translation>
    </message>
    <message>
        <source>Font|Change text font for entire document</source>
        <translation>Schriftart|Die Schriftart des ganzen Dokuments ändern</translation>
    </message>
    <message>
        <source>Reset Font</source>
        <translation>Schriftart zurücksetzen</translation>
    </message>
    <message>
        <source>Reset entire document&apos;s font to default for associated style</source>
        <translation>Die Schriftart des ganzen Dokuments auf die Vorgabe seines Stils zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Tab Stops...</source>
        <translation>&amp;Tabstopps...</translation>
    </message>
    <message>
        <source>Set tab stops for entire document</source>
        <translation>Die Tabstopps des ganzen Dokuments festlegen</translation>
    </message>
    <message>
        <source>&amp;Go To Tab</source>
        <translation>&amp;Gehe zu Registerkarte</translation>
    </message>
    <message>
        <source>Make first, last, next, or previous tab the active document</source>
        <translation>Die erste, letzte, nächste oder vorige Registerkarte zum aktiven Dokument machen</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>Go to first document</source>
        <translation>Zum ersten Dokument gehen</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>Go to last document</source>
        <translation>Zum letzten Dokument gehen</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>Go to next document</source>
        <translation>Zum nächsten Dokument gehen</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source>Go to previous document</source>
        <translation>Zum vorigen Dokument gehen</translation>
    </message>
    <message>
        <source>&amp;View As</source>
        <translation>&amp;Anzeigen als</translation>
    </message>
    <message>
        <source>Display document as plain text, Rich Text, or as a file dump</source>
        <translation>Das Dokument als reinen Text, als Rich Text oder als Dateiauszug anzeigen</translation>
    </message>
    <message>
        <source>&amp;Plain Text</source>
        <translation>&amp;Reiner Text</translation>
    </message>
    <message>
        <source>View document as plain ASCII text</source>
        <translation>Das Dokument als reinen ASCII-Text anzeigen</translation>
    </message>
    <message>
        <source>View document as Rich Text (RTF)</source>
        <translation>Das Dokument als Rich Text (RTF) anzeigen</translation>
    </message>
    <message>
        <source>View document as a file dump</source>
        <translation>Das Dokument als Dateiauszug anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Change program settings and options</source>
        <translation>Die Einstellungen und Optionen des Programms ändern</translation>
    </message>
    <message>
        <source>&amp;Document Types...</source>
        <translation>&amp;Dokumenttypen...</translation>
    </message>
    <message>
        <source>Define document types and associations</source>
        <translation>Dokumenttypen und Zuordnungen festlegen</translation>
    </message>
    <message>
        <source>&amp;Style Sheets...</source>
        <translation>&amp;Stilvorlagen...</translation>
    </message>
    <message>
        <source>Edit print styles, headers and footers, and associate with document types</source>
        <translation>Druckstile, Kopf- und Fußzeilen bearbeiten und Dokumenttypen zuordnen</translation>
    </message>
    <message>
        <source>&amp;Wrap Document Tabs</source>
        <translation>Registerkarten &amp;umbrechen</translation>
    </message>
    <message>
        <source>Wrap tabs on multiple rows to fit within window</source>
        <translation>Die Registerkarten auf mehrere Reihen umbrechen, damit sie in das Fenster passen</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Keep Qor on top of all other windows</source>
        <translation>Qor über allen anderen Fenstern halten</translation>
    </message>
    <message>
        <source>&amp;Automatic Word Selection</source>
        <translation>&amp;Automatische Wortauswahl</translation>
    </message>
    <message>
        <source>Select entire words when selecting text</source>
        <translation>Beim Markieren von Text ganze Wörter markieren</translation>
    </message>
    <message>
        <source>Show Selection &amp;Bar</source>
        <translation>&amp;Markierungsleiste anzeigen</translation>
    </message>
    <message>
        <source>Show selection bar (the small margin to the left of the text for selecting lines with the mouse)</source>
        <translation>Die Markierungsleiste anzeigen (der schmale Rand links vom Text, um Zeilen mit der Maus zu markieren)</translation>
    </message>
    <message>
        <source>Sa&amp;ve Configuration...</source>
        <translation>Konfiguration s&amp;peichern...</translation>
    </message>
    <message>
        <source>Save the current program configuration</source>
        <translation>Die aktuelle Konfiguration des Programms speichern</translation>
    </message>
    <message>
        <source>&amp;Restore Configuration...</source>
        <translation>Konfiguration &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore configuration to the state last saved or when the program was started</source>
        <translation>Die Konfiguration auf den zuletzt gespeicherten Stand oder den beim Programmstart zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents...</source>
        <translation>&amp;Inhalt...</translation>
    </message>
    <message>
        <source>&amp;Index...</source>
        <translation>In&amp;dex...</translation>
    </message>
    <message>
        <source>Co&amp;mmands</source>
        <translation>&amp;Befehle</translation>
    </message>
    <message>
        <source>&amp;Procedures</source>
        <translation>&amp;Vorgehensweisen</translation>
    </message>
    <message>
        <source>&amp;Keyboard</source>
        <translation>&amp;Tastatur</translation>
    </message>
    <message>
        <source>&amp;Search for Help On</source>
        <translation>&amp;Suche nach Hilfe zu</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Übe&amp;r...</translation>
    </message>
    <message>
        <source>%1 - Browse Favorite</source>
        <extracomment>A dialog&apos;s caption: %1 is the program&apos;s title.</extracomment>
        <translation>%1 - Favorit suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Text not found.</source>
        <translation>Text nicht gefunden.</translation>
    </message>
    <message>
        <source>Search For Text</source>
        <translation>Text suchen</translation>
    </message>
    <message>
        <source>1 occurrence replaced.</source>
        <translation>1 Vorkommen ersetzt.</translation>
    </message>
    <message numerus="yes">
        <source>%n occurrences replaced.</source>
        <translation>
            <numerusform>%n Vorkommen ersetzt.</numerusform>
            <numerusform>%n Vorkommen ersetzt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 - Replace All</source>
        <extracomment>The caption of the message: %1 is the program&apos;s title.</extracomment>
        <translation>%1 - Alle ersetzen</translation>
    </message>
    <message>
        <source>%1 (the file has changed since; it opens as an untitled copy)</source>
        <extracomment>One line of the recovery question: %1 is the document&apos;s file name or title.</extracomment>
        <translation>%1 (die Datei wurde seitdem geändert; sie öffnet sich als unbenannte Kopie)</translation>
    </message>
    <message>
        <source>%1 was not closed properly. Recover the unsaved changes of these documents?
</source>
        <extracomment>%1 is the program&apos;s title; the documents follow, one on each line.</extracomment>
        <translation>%1 wurde nicht ordnungsgemäß beendet. Sollen die nicht gespeicherten Änderungen dieser Dokumente wiederhergestellt werden?
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n journal(s) of unsaved changes cannot be read.</source>
        <translation>
            <numerusform>%n Journal mit nicht gespeicherten Änderungen kann nicht gelesen werden.</numerusform>
            <numerusform>%n Journale mit nicht gespeicherten Änderungen können nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>These unsaved changes could not be recovered; what was kept of them stays in %1:

</source>
        <extracomment>%1 is the folder of the journals; the problems follow, one on each line.</extracomment>
        <translation>Diese nicht gespeicherten Änderungen konnten nicht wiederhergestellt werden; was von ihnen erhalten ist, bleibt in %1:

</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Search Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Search Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Insert Date</source>
        <translation>Datum einfügen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Font Name</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font Size|Selected text size in points</source>
        <translation>Schriftgröße|Größe des markierten Textes in Punkt</translation>
    </message>
    <message>
        <source>Font Color|Select font color from list</source>
        <translation>Schriftfarbe|Die Schriftfarbe aus der Liste wählen</translation>
    </message>
    <message>
        <source>Background Color|Select background color from list</source>
        <translation>Hintergrundfarbe|Die Hintergrundfarbe aus der Liste wählen</translation>
    </message>
    <message>
        <source>Test feature</source>
        <translation>Testfunktion</translation>
    </message>
    <message>
        <source>More Buttons</source>
        <translation>Weitere Schaltflächen</translation>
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
    <name>TQueryOpenFavoritesForm</name>
    <message>
        <source>Open Favorites</source>
        <translation>Favoriten öffnen</translation>
    </message>
    <message numerus="yes">
        <source>You are about to open the %n files listed above.  Continue?</source>
        <translation>
            <numerusform>Sie sind dabei, die %n oben aufgeführte Datei zu öffnen.  Fortfahren?</numerusform>
            <numerusform>Sie sind dabei, die %n oben aufgeführten Dateien zu öffnen.  Fortfahren?</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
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
    <name>TRuxColorPopup</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Light Green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Navy Blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Olive Green</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
</context>
<context>
    <name>TRuxParser</name>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
</context>
<context>
    <name>TRuxPreviewForm</name>
    <message>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Prior Page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Full Page View</source>
        <translation>Ganzseitenansicht</translation>
    </message>
    <message>
        <source>One Page View</source>
        <translation>Eine Seite</translation>
    </message>
    <message>
        <source>Two Page View</source>
        <translation>Zwei Seiten</translation>
    </message>
    <message>
        <source>Show Margins</source>
        <translation>Ränder anzeigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Select Zoom</source>
        <translation>Vergrößerung wählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>%1 Print Preview - %2</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation>%1 Druckvorschau - %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(unbenannt)</translation>
    </message>
    <message>
        <source>Pages %1 and %2 of %3 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation>Seiten %1 und %2 von %3 (Text kann an den Rändern abgeschnitten sein - die Seitenumbrüche entsprechen dem Ausdruck)</translation>
    </message>
    <message>
        <source>Page %1 of %2 (text may be clipped at margins - page breaks are representative of true output)</source>
        <translation>Seite %1 von %2 (Text kann an den Rändern abgeschnitten sein - die Seitenumbrüche entsprechen dem Ausdruck)</translation>
    </message>
</context>
<context>
    <name>TRuxPrintCancelDialog</name>
    <message>
        <source>Printing</source>
        <translation>Wird gedruckt</translation>
    </message>
    <message>
        <source>Document:</source>
        <translation>Dokument:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Copies:</source>
        <translation>Exemplare:</translation>
    </message>
    <message>
        <source>Collate:</source>
        <translation>Sortieren:</translation>
    </message>
    <message>
        <source>Print Range:</source>
        <translation>Druckbereich:</translation>
    </message>
    <message>
        <source>Pages To Print:</source>
        <translation>Zu druckende Seiten:</translation>
    </message>
    <message>
        <source>Pages Printed:</source>
        <translation>Gedruckte Seiten:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
</context>
<context>
    <name>TRuxPrintDialog</name>
    <message>
        <source>%1 is counting the pages of &quot;%2&quot;.

Press Cancel to abort.</source>
        <extracomment>%1 is the application&apos;s title, %2 the document&apos;s file</extracomment>
        <translation>%1 zählt die Seiten von „%2“.

Klicken Sie auf „Abbrechen“, um das Zählen abzubrechen.</translation>
    </message>
    <message>
        <source>Pages %1-%2</source>
        <translation>Seiten %1-%2</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file may not replace the document being printed.<byte value="xd"/>
<byte value="xd"/>
Choose another name for the PDF file.</source>
        <translation>Die PDF-Datei darf das gedruckte Dokument nicht ersetzen.<byte value="xd"/>
<byte value="xd"/>
Wählen Sie einen anderen Namen für die PDF-Datei.</translation>
    </message>
    <message>
        <source>Range (%1)</source>
        <extracomment>%1 is the pages chosen (&quot;Pages 2-5&quot;)</extracomment>
        <translation>Bereich (%1)</translation>
    </message>
    <message>
        <source>All (%1)</source>
        <extracomment>%1 is every page of the document (&quot;Pages 1-12&quot;)</extracomment>
        <translation>Alle (%1)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Print cancelled by user</source>
        <translation>Drucken vom Benutzer abgebrochen</translation>
    </message>
    <message>
        <source>The document could not be printed on &quot;%1&quot;.</source>
        <translation>Das Dokument konnte nicht auf „%1“ gedruckt werden.</translation>
    </message>
    <message>
        <source>Printer Exception</source>
        <translation>Druckerfehler</translation>
    </message>
    <message>
        <source>External Exception</source>
        <translation>Externer Fehler</translation>
    </message>
    <message>
        <source>Got no idea what went wrong...</source>
        <translation>Keine Ahnung, was schiefgegangen ist...</translation>
    </message>
    <message>
        <source>Unknown Exception</source>
        <translation>Unbekannter Fehler</translation>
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
    <name>TStyleForm</name>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>First Page Header</source>
        <translation>Kopfzeile der ersten Seite</translation>
    </message>
    <message>
        <source>First Page Footer</source>
        <translation>Fußzeile der ersten Seite</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Header Borders:</source>
        <translation>Kopfzeilenrahmen:</translation>
    </message>
    <message>
        <source>Body Borders:</source>
        <translation>Textrahmen:</translation>
    </message>
    <message>
        <source>Footer Borders:</source>
        <translation>Fußzeilenrahmen:</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>St&amp;yle:</source>
        <translation>S&amp;til:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Border Lines</source>
        <translation>&amp;Rahmenlinien</translation>
    </message>
    <message>
        <source>Margins inside borders (1000ths inches):</source>
        <translation>Abstand innerhalb der Rahmen (1/1000 Zoll):</translation>
    </message>
    <message>
        <source>Border thickness (1000ths inches):</source>
        <translation>Rahmenstärke (1/1000 Zoll):</translation>
    </message>
    <message>
        <source>D&amp;ifferent First Page Header/Footer</source>
        <translation>Andere Kopf-/Fußzeile auf der &amp;ersten Seite</translation>
    </message>
    <message>
        <source>&amp;Left Text</source>
        <translation>Text lin&amp;ks</translation>
    </message>
    <message>
        <source>C&amp;enter Text</source>
        <translation>Text in der &amp;Mitte</translation>
    </message>
    <message>
        <source>&amp;Right Text</source>
        <translation>Text rec&amp;hts</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Schrift</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1, %2 pt</source>
        <extracomment>A font&apos;s description: %1 its name, %2 its size in points</extracomment>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>, bold</source>
        <extracomment>Each style the font has is added after its size, in this order</extracomment>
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
    <message>
        <source>The style name may not be blank.</source>
        <translation>Der Name des Stils darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Qor Error</source>
        <translation>Qor-Fehler</translation>
    </message>
    <message>
        <source>Unable to create new style -- style named &quot;%1&quot; already exists.<byte value="xd"/>
<byte value="xd"/>
Try again with a different name.</source>
        <translation>Der neue Stil kann nicht angelegt werden -- ein Stil namens „%1“ ist bereits vorhanden.<byte value="xd"/>
<byte value="xd"/>
Versuchen Sie es mit einem anderen Namen erneut.</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this style (%1)?</source>
        <translation>Möchten Sie diesen Stil (%1) wirklich endgültig löschen?</translation>
    </message>
    <message>
        <source>Qor Delete Style</source>
        <translation>Qor - Stil löschen</translation>
    </message>
</context>
<context>
    <name>TTabStopsForm</name>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>Tab Stops Every:</source>
        <translation>Tabulatorabstand:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
