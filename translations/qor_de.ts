<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
    <message>
        <source>Browse for Folder</source>
        <translation>Ordner suchen</translation>
    </message>
    <message>
        <source>Open as &amp;read-only</source>
        <translation>&amp;Schreibgeschützt öffnen</translation>
    </message>
</context>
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
    <name>TRichEditControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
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
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles markieren</translation>
    </message>
</context>
</TS>
