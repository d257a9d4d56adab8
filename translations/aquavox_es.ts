<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Operating system:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>Free disk space:</source>
        <translation>Espacio libre en disco:</translation>
    </message>
    <message>
        <source>Network protocols:</source>
        <translation>Protocolos de red:</translation>
    </message>
    <message>
        <source>Processor:</source>
        <translation>Procesador:</translation>
    </message>
    <message>
        <source>About Aquavox</source>
        <translation>Acerca de Aquavox</translation>
    </message>
    <message>
        <source>About pages</source>
        <translation>Páginas «Acerca de»</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Synchronized swimming scoring station</source>
        <translation>Estación de puntuación de natación artística</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Información del sistema</translation>
    </message>
</context>
<context>
    <name>CSorvDlg</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Edit &amp;Figures...</source>
        <translation>Editar &amp;figuras...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Event</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Open Event...</source>
        <translation>&amp;Abrir prueba...</translation>
    </message>
    <message>
        <source>&amp;New Event...</source>
        <translation>&amp;Nueva prueba...</translation>
    </message>
    <message>
        <source>&amp;Edit Event...</source>
        <translation>&amp;Editar prueba...</translation>
    </message>
    <message>
        <source>&amp;Copy Event...</source>
        <translation>&amp;Copiar prueba...</translation>
    </message>
    <message>
        <source>&amp;Delete Event...</source>
        <translation>&amp;Eliminar prueba...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Communications...</source>
        <translation>&amp;Comunicaciones...</translation>
    </message>
    <message>
        <source>&amp;Setup</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Monitor</source>
        <translation>&amp;Monitor</translation>
    </message>
    <message>
        <source>&amp;Timer Configuration...</source>
        <translation>Configuración del &amp;cronómetro...</translation>
    </message>
    <message>
        <source>&amp;Display...</source>
        <translation>&amp;Pantalla...</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;View Reports...</source>
        <translation>&amp;Ver informes...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Operator&apos;s &amp;Guide</source>
        <translation>&amp;Guía del operador</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>About &amp;Sorv...</source>
        <translation>Acerca de &amp;Sorv...</translation>
    </message>
    <message>
        <source>Event Order</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Rosters</source>
        <translation>Plantillas</translation>
    </message>
    <message>
        <source>Affiliations</source>
        <translation>Clubes</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
</context>
<context>
    <name>CSorvDlgRank</name>
    <message>
        <source>All age groups</source>
        <translation>Todas las categorías de edad</translation>
    </message>
    <message>
        <source>Open age group</source>
        <translation>Categoría de edad absoluta</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Categoría de edad:</translation>
    </message>
</context>
<context>
    <name>ConsoleOptions</name>
    <message>
        <source>Error Setting Timer Configuration</source>
        <translation>Error al configurar el cronómetro</translation>
    </message>
</context>
<context>
    <name>EntryCorrections</name>
    <message>
        <source>The penalties could not be stored: %1</source>
        <translation>No se pudieron guardar las penalizaciones: %1</translation>
    </message>
</context>
<context>
    <name>GuideWindow</name>
    <message>
        <source>Operator&apos;s Guide</source>
        <translation>Guía del operador</translation>
    </message>
</context>
<context>
    <name>LanguageCommand</name>
    <message>
        <source>&amp;Language...</source>
        <translation>&amp;Idioma...</translation>
    </message>
</context>
<context>
    <name>MeetSession</name>
    <message>
        <source>Unable to restore a backup while scoring is open! Finish scoring or choose Back to Next</source>
        <translation>¡No se puede restaurar una copia de seguridad con la puntuación abierta! Termine de puntuar o elija Back to Next</translation>
    </message>
    <message>
        <source>Are you sure you want to quit Aquavox?</source>
        <translation>¿Seguro que quiere salir de Aquavox?</translation>
    </message>
</context>
<context>
    <name>RankModel</name>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total Score</source>
        <translation>Puntuación total</translation>
    </message>
</context>
<context>
    <name>ScoreArea</name>
    <message>
        <source>Remaining</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Team pen.</source>
        <translation>Pen. equipo</translation>
    </message>
    <message>
        <source>Time pen.</source>
        <translation>Pen. tiempo</translation>
    </message>
    <message>
        <source>Tech. pen.</source>
        <translation>Pen. técn.</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Routine</source>
        <translation>Rutina</translation>
    </message>
    <message>
        <source>Deck</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Team time</source>
        <translation>Tiempo equipo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Técn.</translation>
    </message>
    <message>
        <source>Make Current</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>En blanco</translation>
    </message>
    <message>
        <source>Dropped by the trimmed mean</source>
        <translation>Descartada por la media recortada</translation>
    </message>
</context>
<context>
    <name>SwimmerFlow</name>
    <message>
        <source>The current entry could not be changed: %1</source>
        <translation>No se pudo cambiar la inscripción actual: %1</translation>
    </message>
    <message>
        <source>Must have a current swimmer!</source>
        <translation>¡Debe haber una nadadora o un nadador actual!</translation>
    </message>
    <message>
        <source>The next entry could not be made current: %1</source>
        <translation>No se pudo activar la inscripción siguiente: %1</translation>
    </message>
    <message>
        <source>Event is over!</source>
        <translation>¡La prueba ha terminado!</translation>
    </message>
    <message>
        <source>ERROR: Must have an active swimmer! </source>
        <translation>ERROR: ¡debe haber una nadadora o un nadador activo! </translation>
    </message>
    <message>
        <source>The entry being scored is no longer in the draw order; nothing was stored. Choose Back to Next.</source>
        <translation>La inscripción que se puntúa ya no está en el orden de salida; no se guardó nada. Elija Back to Next.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>No se pudo guardar la puntuación: %1
La puntuación sigue abierta.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>No se pudo registrar Back To Next: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>¡No se puede cambiar de estado con la puntuación abierta! Termine de puntuar o elija Back to Next</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERROR: ¡debe haber una nadadora o un nadador actual!</translation>
    </message>
</context>
<context>
    <name>i18n::LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>&amp;Show the station in:</source>
        <translation>&amp;Mostrar la estación en:</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Texts written in English by the Aquavox developers.</source>
        <extracomment>Each language&apos;s translation says here who translated the station and that corrections from native speakers are welcome.</extracomment>
        <translatorcomment>Translated by the Aquavox developers as a first draft; review by a native speaker is welcome.</translatorcomment>
        <translation>Traducción al español: primera versión de los desarrolladores de Aquavox. Se agradece la revisión de un hablante nativo.</translation>
    </message>
</context>
<context>
    <name>judges::JudgePage</name>
    <message>
        <source>Waiting for the next entry</source>
        <translation>Esperando la siguiente inscripción</translation>
    </message>
    <message>
        <source>Received %1 for </source>
        <translation>Recibido %1 para </translation>
    </message>
    <message>
        <source>Accepted %1 for </source>
        <translation>Aceptado %1 para </translation>
    </message>
    <message>
        <source>No network: the mark will be sent again.</source>
        <translation>Sin red: la nota se enviará de nuevo.</translation>
    </message>
    <message>
        <source>Waiting to send %1</source>
        <translation>Pendiente de enviar: %1</translation>
    </message>
    <message>
        <source>No network</source>
        <translation>Sin red</translation>
    </message>
    <message>
        <source>A mark is 0.0 to 10.0 in tenths.</source>
        <translation>Una nota va de 0.0 a 10.0, en décimas.</translation>
    </message>
    <message>
        <source>No entry is being scored.</source>
        <translation>No se está puntuando ninguna inscripción.</translation>
    </message>
    <message>
        <source>Judge %1 — Panel %2</source>
        <translation>Juez %1 — Panel %2</translation>
    </message>
    <message>
        <source>Judge</source>
        <translation>Juez</translation>
    </message>
    <message>
        <source>Judge&apos;s device</source>
        <translation>Dispositivo del juez</translation>
    </message>
    <message>
        <source>PIN shown at the desk</source>
        <translation>PIN mostrado en la mesa</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Emparejar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Technical Draw Order</source>
        <translation>Orden de salida – rutina técnica</translation>
    </message>
    <message>
        <source>Free Draw Order</source>
        <translation>Orden de salida – rutina libre</translation>
    </message>
    <message>
        <source>Start List</source>
        <translation>Lista de salida</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Swimmer</source>
        <translation>Nadadora</translation>
    </message>
    <message>
        <source>Affiliation</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
</context>
<context>
    <name>scoring</name>
    <message>
        <source>Execution</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impresión general</translation>
    </message>
    <message>
        <source>Technical Merit</source>
        <translation>Mérito técnico</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impresión artística</translation>
    </message>
    <message>
        <source>Overall</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnico</translation>
    </message>
    <message>
        <source>Artistic</source>
        <translation>Artístico</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>No event open: Event &gt; New Event... (Ctrl+N) or Open Event... (Ctrl+O)</source>
        <translation>Ninguna prueba abierta: Prueba &gt; Nueva prueba... (Ctrl+N) o Abrir prueba... (Ctrl+O)</translation>
    </message>
    <message>
        <source>No entries in the draw order: Add (Ctrl+A) below the list, or right-click the list &gt; Add Swimmer</source>
        <translation>No hay inscripciones en el orden de salida: Add (Ctrl+A) bajo la lista, o clic derecho en la lista &gt; Add Swimmer</translation>
    </message>
    <message>
        <source>Row %1 of %2 could not be read</source>
        <translation>No se pudo leer la fila %1 de %2</translation>
    </message>
    <message>
        <source>No port set up: Options &gt; Communications... &gt; Setup</source>
        <translation>Ningún puerto configurado: Opciones &gt; Comunicaciones... &gt; Configuración</translation>
    </message>
    <message>
        <source>Port %1 cannot be opened: Options &gt; Communications... &gt; Setup</source>
        <translation>No se puede abrir el puerto %1: Opciones &gt; Comunicaciones... &gt; Configuración</translation>
    </message>
    <message>
        <source>No answer for %1 s</source>
        <translation>Sin respuesta desde hace %1 s</translation>
    </message>
    <message>
        <source>Waiting for the console on %1</source>
        <translation>Esperando la consola en %1</translation>
    </message>
    <message>
        <source>Console answering</source>
        <translation>La consola responde</translation>
    </message>
</context>
<context>
    <name>web::LiveEventTypes</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Duet</source>
        <translation>Dúo</translation>
    </message>
    <message>
        <source>Trio</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Equipo</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Combinado</translation>
    </message>
</context>
<context>
    <name>web::LivePages</name>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Unofficial</source>
        <translation>No oficial</translation>
    </message>
    <message>
        <source>Official — confirmed by %1</source>
        <translation>Oficial — confirmado por %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Absoluta</translation>
    </message>
    <message>
        <source>All events</source>
        <translation>Todas las pruebas</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Marcador</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Cabeza del registro: %1</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Age group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Pen.</source>
        <translation>Pen.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Live results</source>
        <translation>Resultados en directo</translation>
    </message>
    <message>
        <source>No events yet.</source>
        <translation>Todavía no hay pruebas.</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <source>Now scoring</source>
        <translation>Puntuando ahora</translation>
    </message>
    <message>
        <source>Page %1 of %2:</source>
        <translation>Página %1 de %2:</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>No standings on this page.</source>
        <translation>No hay clasificación en esta página.</translation>
    </message>
    <message>
        <source>No entries yet.</source>
        <translation>Todavía no hay inscripciones.</translation>
    </message>
    <message>
        <source>Free routine: start list</source>
        <translation>Rutina libre: orden de salida</translation>
    </message>
    <message>
        <source>Technical routine: start list</source>
        <translation>Rutina técnica: orden de salida</translation>
    </message>
    <message>
        <source>Waiting for the scoreboard</source>
        <translation>Esperando el marcador</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Aún sin puntuar</translation>
    </message>
    <message>
        <source>Penalties %1</source>
        <translation>Penalizaciones %1</translation>
    </message>
    <message>
        <source>Place %1</source>
        <translation>Puesto %1</translation>
    </message>
    <message>
        <source>Overall %1</source>
        <translation>Total general %1</translation>
    </message>
    <message>
        <source>Reconnecting…</source>
        <translation>Reconectando…</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsDialog</name>
    <message>
        <source>Folder for the live pages</source>
        <translation>Carpeta de las páginas en directo</translation>
    </message>
    <message>
        <source>Live Results</source>
        <translation>Resultados en directo</translation>
    </message>
    <message>
        <source>Serve live results on the network</source>
        <translation>Servir los resultados en directo en la red</translation>
    </message>
    <message>
        <source>Network address to serve on</source>
        <translation>Dirección de red en la que servir</translation>
    </message>
    <message>
        <source>All interfaces</source>
        <translation>Todas las interfaces</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Address of the live pages</source>
        <translation>Dirección de las páginas en directo</translation>
    </message>
    <message>
        <source>QR code of the address</source>
        <translation>Código QR de la dirección</translation>
    </message>
    <message>
        <source>Folder the pages are also written into</source>
        <translation>Carpeta donde también se escriben las páginas</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Choose the folder</source>
        <translation>Elegir la carpeta</translation>
    </message>
    <message>
        <source>Seconds the video overlay shows a result</source>
        <translation>Segundos que la superposición de vídeo muestra un resultado</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Also write the pages into:</source>
        <translation>Escribir también las páginas en:</translation>
    </message>
    <message>
        <source>Video overlay shows a result for:</source>
        <translation>La superposición de vídeo muestra un resultado durante:</translation>
    </message>
    <message>
        <source>The pages and their live updates use this one port. Anyone on the network can read them; nothing can be changed through them.</source>
        <translation>Las páginas y sus actualizaciones en directo usan solo este puerto. Cualquiera en la red puede leerlas; nada se puede cambiar a través de ellas.</translation>
    </message>
    <message>
        <source>Live results are off.</source>
        <translation>Los resultados en directo están desactivados.</translation>
    </message>
    <message>
        <source>Spectators open %1</source>
        <translation>El público abre %1</translation>
    </message>
</context>
<context>
    <name>web::LiveResultsFeature</name>
    <message>
        <source>Live results are not served: %1</source>
        <translation>Los resultados en directo no se sirven: %1</translation>
    </message>
    <message>
        <source>&amp;Live Results...</source>
        <translation>Resultados en &amp;directo...</translation>
    </message>
    <message>
        <source>HTTPS cannot be used: %1</source>
        <translation>No se puede usar HTTPS: %1</translation>
    </message>
</context>
</TS>
