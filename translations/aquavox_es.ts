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
    <name>CSorvAddDiverDlg</name>
    <message>
        <source>Add/Insert Swimmer</source>
        <translation>Añadir/insertar inscripción</translation>
    </message>
    <message>
        <source>Team Bonus</source>
        <translation>Bonificación de equipo</translation>
    </message>
    <message>
        <source>Age Group</source>
        <translation>Categoría de edad</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Affiliation:</source>
        <translation>Club:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Categoría de edad:</translation>
    </message>
    <message>
        <source>Draw number:</source>
        <translation>Número de sorteo:</translation>
    </message>
    <message>
        <source>Team bonus:</source>
        <translation>Bonificación de equipo:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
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
    <name>CSorvDlgAffiliations</name>
    <message>
        <source>Team Name:</source>
        <translation>Nombre del club:</translation>
    </message>
    <message>
        <source>Team Abbreviation:</source>
        <translation>Abreviatura:</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Añadir club</translation>
    </message>
    <message>
        <source>Delete Team</source>
        <translation>Eliminar club</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Team Name</source>
        <translation>Nombre del club</translation>
    </message>
    <message>
        <source>Abbr</source>
        <translation>Abrev.</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEditFullFigures</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Sorteo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Edit Figures Scores</source>
        <translation>Editar puntuaciones de figuras</translation>
    </message>
</context>
<context>
    <name>CSorvDlgEventOrder</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Dn</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Draw Start Order...</source>
        <translation>Sortear orden de salida...</translation>
    </message>
    <message>
        <source>&amp;Add Swimmer</source>
        <translation>&amp;Añadir inscripción</translation>
    </message>
    <message>
        <source>&amp;Insert Swimmer</source>
        <translation>&amp;Insertar inscripción</translation>
    </message>
    <message>
        <source>&amp;Remove Swimmer</source>
        <translation>&amp;Quitar inscripción</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Back To Next</source>
        <translation>&amp;Volver a Siguiente</translation>
    </message>
    <message>
        <source>&amp;Make Current</source>
        <translation>A&amp;ctivar</translation>
    </message>
    <message>
        <source>Edit &amp;Score</source>
        <translation>Editar &amp;puntuación</translation>
    </message>
    <message>
        <source>&amp;Technical Score</source>
        <translation>Puntuación &amp;técnica</translation>
    </message>
    <message>
        <source>&amp;Artistic Score</source>
        <translation>Puntuación &amp;artística</translation>
    </message>
    <message>
        <source>&amp;Penalties</source>
        <translation>&amp;Penalizaciones</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Figuras</translation>
    </message>
    <message>
        <source>Team &amp;Bonus</source>
        <translation>&amp;Bonificación de equipo</translation>
    </message>
    <message>
        <source>Edit A&amp;ge Group</source>
        <translation>Editar &amp;categoría de edad</translation>
    </message>
    <message>
        <source>Edit Dra&amp;w Order</source>
        <translation>Editar &amp;sorteo</translation>
    </message>
    <message>
        <source>Edit &amp;Names</source>
        <translation>Editar &amp;nombres</translation>
    </message>
    <message>
        <source>&amp;History...</source>
        <translation>&amp;Historial...</translation>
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
    <name>CSorvDlgRosters</name>
    <message>
        <source>Affiliation:</source>
        <translation>Club:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellido:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete Swimmer</source>
        <translation>Eliminar nadadora/nadador</translation>
    </message>
    <message>
        <source>New Swimmer</source>
        <translation>Nueva nadadora/nadador</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Affil</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Prueba</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizard</name>
    <message>
        <source>Event Wizard</source>
        <translation>Asistente de prueba</translation>
    </message>
</context>
<context>
    <name>CSorvEventWizardPP1</name>
    <message>
        <source>Event Name:</source>
        <translation>Nombre de la prueba:</translation>
    </message>
    <message>
        <source>Event Type:</source>
        <translation>Tipo de prueba:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Figures:</source>
        <translation>Figuras:</translation>
    </message>
    <message>
        <source>Technical:</source>
        <translation>Técnica:</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Libre:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Age Groups</source>
        <translation>Categorías de edad</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Configuración de la prueba</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>ERROR</source>
        <translation>ERROR</translation>
    </message>
</context>
<context>
    <name>CSorvFiguresDlg</name>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Enter Figures Score:</source>
        <translation>Introducir puntuación de figuras:</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
</context>
<context>
    <name>CSorvOpenEventDlg</name>
    <message>
        <source>Event Name</source>
        <translation>Nombre de la prueba</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Técnica</translation>
    </message>
    <message>
        <source>Open Event</source>
        <translation>Abrir prueba</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit Event</source>
        <translation>Editar prueba</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Copy Event</source>
        <translation>Copiar prueba</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete Event</source>
        <translation>Eliminar prueba</translation>
    </message>
</context>
<context>
    <name>CSorvReportsDlg</name>
    <message>
        <source>Print Report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>The folder could not be opened: %1</source>
        <translation>No se pudo abrir la carpeta: %1</translation>
    </message>
    <message>
        <source>View Reports</source>
        <translation>Ver informes</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Elija un informe</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Save &amp;PDF</source>
        <translation>Guardar &amp;PDF</translation>
    </message>
    <message>
        <source>P&amp;rint...</source>
        <translation>Imp&amp;rimir...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Abrir carpeta</translation>
    </message>
    <message>
        <source>&amp;Report:</source>
        <translation>&amp;Informe:</translation>
    </message>
    <message>
        <source>Report &amp;folder:</source>
        <translation>&amp;Carpeta de informes:</translation>
    </message>
    <message>
        <source>Report &amp;language:</source>
        <translation>&amp;Idioma de los informes:</translation>
    </message>
    <message>
        <source>The report folder must be a full path, starting with &quot;/&quot;: &quot;%1&quot; is not.</source>
        <translation>La carpeta de informes debe ser una ruta completa que empiece por &quot;/&quot;: &quot;%1&quot; no lo es.</translation>
    </message>
    <message>
        <source>Printed the report</source>
        <translation>Informe impreso</translation>
    </message>
    <message>
        <source>Printed %1 reports</source>
        <translation>%1 informes impresos</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Escrito: %1</translation>
    </message>
    <message>
        <source>Wrote %1 reports, each in its event&apos;s folder in %2</source>
        <translation>%1 informes escritos, cada uno en la carpeta de su prueba en %2</translation>
    </message>
    <message>
        <source>Report Folder</source>
        <translation>Carpeta de informes</translation>
    </message>
    <message>
        <source>Starting List</source>
        <translation>Orden de salida</translation>
    </message>
    <message>
        <source>Figures Results</source>
        <translation>Resultados de figuras</translation>
    </message>
    <message>
        <source>Technical Results(By Draw)</source>
        <translation>Resultados rutina técnica (por sorteo)</translation>
    </message>
    <message>
        <source>Technical Results(By Rank)</source>
        <translation>Resultados rutina técnica (por puesto)</translation>
    </message>
    <message>
        <source>Free Results(By Draw)</source>
        <translation>Resultados rutina libre (por sorteo)</translation>
    </message>
    <message>
        <source>Free Results(By Rank)</source>
        <translation>Resultados rutina libre (por puesto)</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notas y correcciones</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Hojas de puntuación</translation>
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
        <translation>¡No se puede restaurar una copia de seguridad con la puntuación abierta! Termine de puntuar o elija Volver a Siguiente</translation>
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
    <name>RoutineLimitsPage</name>
    <message>
        <source>Technical Routine Time Limits:</source>
        <translation>Límites de tiempo de la rutina técnica:</translation>
    </message>
    <message>
        <source>Free Routine Time Limits:</source>
        <translation>Límites de tiempo de la rutina libre:</translation>
    </message>
    <message>
        <source>Deck Time:</source>
        <translation>Tiempo en el borde:</translation>
    </message>
    <message>
        <source>Deck Penalty:</source>
        <translation>Penalización en el borde:</translation>
    </message>
    <message>
        <source>Routine Time:</source>
        <translation>Tiempo de la rutina:</translation>
    </message>
    <message>
        <source>Routine Penalty:</source>
        <translation>Penalización de la rutina:</translation>
    </message>
    <message>
        <source>Allowance:</source>
        <translation>Tolerancia:</translation>
    </message>
    <message>
        <source>Team Time:</source>
        <translation>Tiempo de equipo:</translation>
    </message>
    <message>
        <source>Team Penalty:</source>
        <translation>Penalización de equipo:</translation>
    </message>
    <message>
        <source>Judges:</source>
        <translation>Jueces:</translation>
    </message>
    <message>
        <source>Panels:</source>
        <translation>Paneles:</translation>
    </message>
    <message>
        <source>Event Setup</source>
        <translation>Configuración de la prueba</translation>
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
    <message>
        <source>Combination events only: a combination whose team time stays under the event&apos;s team time limit takes the team penalty.</source>
        <translation>Solo pruebas de combinada: una combinada cuyo tiempo de equipo queda por debajo del límite de la prueba recibe la penalización de equipo.</translation>
    </message>
    <message>
        <source>Start routine clock</source>
        <translation>Iniciar el reloj de la rutina</translation>
    </message>
    <message>
        <source>Stop routine clock</source>
        <translation>Parar el reloj de la rutina</translation>
    </message>
    <message>
        <source>Start deck clock</source>
        <translation>Iniciar el reloj de borde</translation>
    </message>
    <message>
        <source>Stop deck clock</source>
        <translation>Parar el reloj de borde</translation>
    </message>
    <message>
        <source>Start team time clock</source>
        <translation>Iniciar el reloj de tiempo de equipo</translation>
    </message>
    <message>
        <source>Stop team time clock</source>
        <translation>Parar el reloj de tiempo de equipo</translation>
    </message>
    <message>
        <source>Reset clocks</source>
        <translation>Poner los relojes a cero</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Scoreboard technical</source>
        <translation>Marcador: técnica</translation>
    </message>
    <message>
        <source>Scoreboard artistic</source>
        <translation>Marcador: artística</translation>
    </message>
    <message>
        <source>Scoreboard total</source>
        <translation>Marcador: total</translation>
    </message>
    <message>
        <source>Scoreboard blank</source>
        <translation>Marcador: en blanco</translation>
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
        <translation>La inscripción que se puntúa ya no está en el orden de salida; no se guardó nada. Elija Volver a Siguiente.</translation>
    </message>
    <message>
        <source>The score could not be stored: %1
Scoring stays open.</source>
        <translation>No se pudo guardar la puntuación: %1
La puntuación sigue abierta.</translation>
    </message>
    <message>
        <source>Back To Next could not be recorded: %1</source>
        <translation>No se pudo registrar Volver a Siguiente: %1</translation>
    </message>
    <message>
        <source>Unable to change states when scoring is open! Finish scoring or choose Back to Next</source>
        <translation>¡No se puede cambiar de estado con la puntuación abierta! Termine de puntuar o elija Volver a Siguiente</translation>
    </message>
    <message>
        <source>ERROR: Must have current swimmer!</source>
        <translation>ERROR: ¡debe haber una nadadora o un nadador actual!</translation>
    </message>
</context>
<context>
    <name>events</name>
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
    <message>
        <source>ERROR: Unable to save the event!</source>
        <translation>ERROR: ¡no se puede guardar la prueba!</translation>
    </message>
    <message>
        <source>Invalid score, please re-enter</source>
        <translation>Puntuación no válida, vuelva a introducirla</translation>
    </message>
    <message>
        <source>Technical routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Free routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Watermark Load FAILED</source>
        <translation>Error al cargar la marca de agua</translation>
    </message>
    <message>
        <source>Banner Load FAILED</source>
        <translation>Error al cargar el banner</translation>
    </message>
    <message>
        <source>Header Load FAILED</source>
        <translation>Error al cargar la cabecera</translation>
    </message>
    <message>
        <source>ERROR: Percentages do not match 100%!</source>
        <translation>ERROR: ¡los porcentajes no suman el 100 %!</translation>
    </message>
    <message>
        <source>ERROR: Cannot have a figures only competition!</source>
        <translation>ERROR: ¡no puede haber una prueba solo de figuras!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event name!</source>
        <translation>ERROR: ¡la prueba debe tener un nombre!</translation>
    </message>
    <message>
        <source>ERROR: Must have an event type!</source>
        <translation>ERROR: ¡la prueba debe tener un tipo!</translation>
    </message>
    <message>
        <source>ERROR: There is already an event with this name!</source>
        <translation>ERROR: ¡ya existe una prueba con este nombre!</translation>
    </message>
    <message>
        <source>Invalid Deck Time!</source>
        <translation>¡Tiempo en el borde no válido!</translation>
    </message>
    <message>
        <source>Invalid Deck Penalty!</source>
        <translation>¡Penalización en el borde no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Allowance!</source>
        <translation>¡Tolerancia de la rutina no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Penalty!</source>
        <translation>¡Penalización de la rutina no válida!</translation>
    </message>
    <message>
        <source>Invalid Routine Time!</source>
        <translation>¡Tiempo de la rutina no válido!</translation>
    </message>
    <message>
        <source>Invalid Team Time!</source>
        <translation>¡Tiempo de equipo no válido!</translation>
    </message>
    <message>
        <source>Invalid Team Penalty!</source>
        <translation>¡Penalización de equipo no válida!</translation>
    </message>
    <message>
        <source>Must Select An Event To Open!</source>
        <translation>¡Debe seleccionar una prueba para abrir!</translation>
    </message>
    <message>
        <source>Must Select An Event To Delete!</source>
        <translation>¡Debe seleccionar una prueba para eliminar!</translation>
    </message>
    <message>
        <source>This will re-open the current event, continue?</source>
        <translation>Se volverá a abrir la prueba actual. ¿Continuar?</translation>
    </message>
    <message>
        <source>Unable to add new record!</source>
        <translation>¡No se puede añadir el nuevo registro!</translation>
    </message>
    <message>
        <source>Unable to delete an open event!</source>
        <translation>¡No se puede eliminar una prueba abierta!</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>ERROR Deleting Event!</source>
        <translation>¡ERROR al eliminar la prueba!</translation>
    </message>
    <message>
        <source>ERROR: The figures scores could not be saved; nothing was changed.</source>
        <translation>ERROR: no se pudieron guardar las puntuaciones de figuras; no se cambió nada.</translation>
    </message>
    <message>
        <source>Must enter a last name, or press cancel</source>
        <translation>Escriba un apellido o pulse Cancelar</translation>
    </message>
    <message>
        <source>Swimmer already exists in the order!</source>
        <translation>¡La inscripción ya está en el orden de salida!</translation>
    </message>
    <message>
        <source>The draw number must be a whole number, or press cancel</source>
        <translation>El número de sorteo debe ser un número entero, o pulse Cancelar</translation>
    </message>
    <message>
        <source>Choose the entry&apos;s age group: the event ranks by age group.</source>
        <translation>Elija la categoría de edad de la inscripción: la prueba clasifica por categoría de edad.</translation>
    </message>
    <message>
        <source>ERROR: Must select a diver to delete!</source>
        <translation>ERROR: ¡debe seleccionar la inscripción que desea eliminar!</translation>
    </message>
    <message>
        <source>Error: Must select a swimmer!</source>
        <translation>Error: ¡debe seleccionar una inscripción!</translation>
    </message>
    <message>
        <source>Cannot move the top diver up!</source>
        <translation>¡No se puede subir la primera inscripción!</translation>
    </message>
    <message>
        <source>Cannot move the bottom diver down!</source>
        <translation>¡No se puede bajar la última inscripción!</translation>
    </message>
    <message>
        <source>ERROR deleting order!</source>
        <translation>¡ERROR al eliminar del orden de salida!</translation>
    </message>
    <message>
        <source>ERROR: The draw order could not be changed; nothing was changed.</source>
        <translation>ERROR: no se pudo cambiar el orden de salida; no se cambió nada.</translation>
    </message>
    <message>
        <source>ERROR: Team already exists</source>
        <translation>ERROR: el club ya existe</translation>
    </message>
    <message>
        <source>Warning: Deleting this affiliation will also delete all divers associated with it, continue?</source>
        <translation>Atención: al eliminar este club también se eliminan todas sus nadadoras y nadadores. ¿Continuar?</translation>
    </message>
    <message>
        <source>Unable to delete the UNATTACHED team</source>
        <translation>No se puede eliminar el club UNATTACHED</translation>
    </message>
    <message>
        <source>A New swimmer already exists that is Unassigned, please modify it instead</source>
        <translation>Ya existe una nadadora o un nadador nuevo sin asignar; modifíquelo</translation>
    </message>
    <message>
        <source>ERROR: swimmer already exists</source>
        <translation>ERROR: la nadadora o el nadador ya existe</translation>
    </message>
    <message>
        <source>ERROR: The change could not be saved; nothing was changed.</source>
        <translation>ERROR: no se pudo guardar el cambio; no se cambió nada.</translation>
    </message>
    <message>
        <source>Type the referee&apos;s name: results are confirmed in the referee&apos;s name.</source>
        <translation>Escriba el nombre del juez árbitro: los resultados se confirman en su nombre.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResults</name>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>technical</source>
        <translation>técnica</translation>
    </message>
    <message>
        <source>the %1 results of &quot;%2&quot; are official (confirmed by %3)</source>
        <translation>los resultados de la rutina %1 de «%2» son oficiales (confirmados por %3)</translation>
    </message>
    <message>
        <source> and </source>
        <translation>/</translation>
    </message>
    <message>
        <source>Confirm &amp;Results...</source>
        <translation>Confirmar &amp;resultados...</translation>
    </message>
    <message>
        <source>There is no event whose results could be confirmed.</source>
        <translation>No hay ninguna prueba cuyos resultados se puedan confirmar.</translation>
    </message>
    <message>
        <source>The event cannot be read: %1</source>
        <translation>No se puede leer la prueba: %1</translation>
    </message>
    <message>
        <source>the %1 routine of &quot;%2&quot;</source>
        <translation>la rutina %1 de «%2»</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; is not swum in this event: it has no results to confirm.</source>
        <translation>La rutina %1 de «%2» no se nada en esta prueba: no tiene resultados que confirmar.</translation>
    </message>
    <message>
        <source>An entry of %1 is being scored. Accept it, or choose Back To Next, before its results are confirmed.</source>
        <translation>Se está puntuando una inscripción de %1. Acéptela, o elija Volver a Siguiente, antes de confirmar los resultados.</translation>
    </message>
    <message>
        <source>The %1 routine of &quot;%2&quot; has no entries: there are no results to confirm.</source>
        <translation>La rutina %1 de «%2» no tiene inscripciones: no hay resultados que confirmar.</translation>
    </message>
    <message>
        <source>1 entry of %1 has no score yet.</source>
        <translation>1 inscripción de %1 aún no tiene puntuación.</translation>
    </message>
    <message>
        <source>%1 entries of %2 have no score yet.</source>
        <translation>%1 inscripciones de %2 aún no tienen puntuación.</translation>
    </message>
    <message>
        <source>Confirm the results as they are?</source>
        <translation>¿Confirmar los resultados tal como están?</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; were confirmed by %3, %4. Confirm them again in the name of %5?</source>
        <translation>Los resultados de la rutina %1 de «%2» fueron confirmados por %3, %4. ¿Confirmarlos de nuevo en nombre de %5?</translation>
    </message>
    <message>
        <source>The confirmation could not be stored: %1</source>
        <translation>No se pudo guardar la confirmación: %1</translation>
    </message>
    <message>
        <source>The %1 results of &quot;%2&quot; are official: confirmed by %3, %4.</source>
        <translation>Los resultados de la rutina %1 de «%2» son oficiales: confirmados por %3, %4.</translation>
    </message>
</context>
<context>
    <name>events::ConfirmResultsDialog</name>
    <message>
        <source>&amp;Event:</source>
        <translation>&amp;Prueba:</translation>
    </message>
    <message>
        <source>&amp;Routine:</source>
        <translation>&amp;Rutina:</translation>
    </message>
    <message>
        <source>Results now:</source>
        <translation>Resultados ahora:</translation>
    </message>
    <message>
        <source>Re&amp;feree:</source>
        <translation>&amp;Juez árbitro:</translation>
    </message>
    <message>
        <source>Confirming makes the routine&apos;s results official on every page, PDF and live page. A later correction needs a reason and makes them unofficial again.</source>
        <translation>Al confirmar, los resultados de la rutina pasan a ser oficiales en cada página, PDF y página en directo. Una corrección posterior necesita un motivo y los vuelve no oficiales.</translation>
    </message>
    <message>
        <source>&amp;Confirm</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirm Results</source>
        <translation>Confirmar resultados</translation>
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
        <source>The event swims no routine.</source>
        <translation>La prueba no tiene ninguna rutina.</translation>
    </message>
</context>
<context>
    <name>events::EventOrderModel</name>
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
        <source>Technical Merit</source>
        <translation>Mérito técnico</translation>
    </message>
    <message>
        <source>Execution</source>
        <translation>Ejecución</translation>
    </message>
    <message>
        <source>Artistic Impression</source>
        <translation>Impresión artística</translation>
    </message>
    <message>
        <source>Overall Impression</source>
        <translation>Impresión general</translation>
    </message>
    <message>
        <source>Penalties</source>
        <translation>Penalizaciones</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsCommand</name>
    <message>
        <source>Meet &amp;Details...</source>
        <translation>&amp;Datos de la competición...</translation>
    </message>
    <message>
        <source>The meet&apos;s details could not be stored: %1</source>
        <translation>No se pudieron guardar los datos de la competición: %1</translation>
    </message>
</context>
<context>
    <name>events::MeetDetailsDialog</name>
    <message>
        <source>Meet &amp;name:</source>
        <translation>&amp;Nombre de la competición:</translation>
    </message>
    <message>
        <source>&amp;Venue:</source>
        <translation>&amp;Sede:</translation>
    </message>
    <message>
        <source>&amp;First day:</source>
        <translation>&amp;Primer día:</translation>
    </message>
    <message>
        <source>&amp;Last day:</source>
        <translation>Ú&amp;ltimo día:</translation>
    </message>
    <message>
        <source>These head every report page, PDF and live page. Leave the last day at None for a meet of one day.</source>
        <translation>Encabezan cada página de informe, PDF y página en directo. Deje el último día en Ninguno para una competición de un día.</translation>
    </message>
    <message>
        <source>Meet Details</source>
        <translation>Datos de la competición</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Give the first day of the meet too, or leave the last day at None.</source>
        <translation>Indique también el primer día de la competición, o deje el último día en Ninguno.</translation>
    </message>
    <message>
        <source>The last day comes before the first day.</source>
        <translation>El último día es anterior al primer día.</translation>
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
    <message>
        <source>. Record head: %1</source>
        <translation>. Cabeza del registro: %1</translation>
    </message>
    <message>
        <source>Change record: %1</source>
        <translation>Registro de cambios: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <translation>Generado el %1</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Clasificación</translation>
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
        <source>Open age group</source>
        <translation>Categoría de edad absoluta</translation>
    </message>
    <message>
        <source>Marks in parentheses were dropped by the trimmed mean.</source>
        <translation>Las notas entre paréntesis se descartaron en la media recortada.</translation>
    </message>
    <message>
        <source>Free Routine</source>
        <translation>Rutina libre</translation>
    </message>
    <message>
        <source>Technical Routine</source>
        <translation>Rutina técnica</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Tech. Pen.</source>
        <translation>Pen. téc.</translation>
    </message>
    <message>
        <source>Time Pen.</source>
        <translation>Pen. tiempo</translation>
    </message>
    <message>
        <source>Team Pen.</source>
        <translation>Pen. equipo</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Integrantes</translation>
    </message>
    <message>
        <source>Not yet scored</source>
        <translation>Aún sin puntuar</translation>
    </message>
    <message>
        <source>Panel scores</source>
        <translation>Puntuaciones de los paneles</translation>
    </message>
    <message>
        <source>Technical penalty</source>
        <translation>Penalización técnica</translation>
    </message>
    <message>
        <source>Time penalty</source>
        <translation>Penalización de tiempo</translation>
    </message>
    <message>
        <source>Team penalty</source>
        <translation>Penalización de equipo</translation>
    </message>
    <message>
        <source>Team bonus</source>
        <translation>Bonificación de equipo</translation>
    </message>
    <message>
        <source>Routine total</source>
        <translation>Total de la rutina</translation>
    </message>
    <message>
        <source>Weighted (%1%)</source>
        <translation>Ponderado (%1 %)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>; reason: %1</source>
        <translation>; motivo: %1</translation>
    </message>
    <message>
        <source>%1, judge %2</source>
        <translation>%1, juez %2</translation>
    </message>
    <message>
        <source>%1 score</source>
        <translation>Puntuación de %1</translation>
    </message>
    <message>
        <source>Correction, %1</source>
        <translation>Corrección, %1</translation>
    </message>
    <message>
        <source> Figures Results </source>
        <translation>Resultados de figuras</translation>
    </message>
    <message>
        <source>Technical Results - By Draw </source>
        <translation>Resultados rutina técnica – por sorteo</translation>
    </message>
    <message>
        <source>Technical Results - By Rank </source>
        <translation>Resultados rutina técnica – por puesto</translation>
    </message>
    <message>
        <source>Free Results - By Draw </source>
        <translation>Resultados rutina libre – por sorteo</translation>
    </message>
    <message>
        <source>Free Results - By Rank </source>
        <translation>Resultados rutina libre – por puesto</translation>
    </message>
    <message>
        <source>Total Results</source>
        <translation>Resultados finales</translation>
    </message>
    <message>
        <source>Marks and Corrections</source>
        <translation>Notas y correcciones</translation>
    </message>
    <message>
        <source>Score Sheets</source>
        <translation>Hojas de puntuación</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1 (continuación)</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Juez árbitro</translation>
    </message>
    <message>
        <source>Chief Recorder</source>
        <translation>Secretario principal</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Record head: %1</source>
        <translation>Cabeza del registro: %1</translation>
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
        <source>record verified</source>
        <translation>registro verificado</translation>
    </message>
    <message>
        <source>record unreadable</source>
        <translation>registro ilegible</translation>
    </message>
</context>
<context>
    <name>reports::PageFiles</name>
    <message>
        <source>Unable to write the report file &quot;%1&quot;: %2</source>
        <translation>No se puede escribir el archivo de informe &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>cannot be created</source>
        <translation>no se puede crear</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>no se puede crear la carpeta</translation>
    </message>
    <message>
        <source>the logo is missing from the program</source>
        <translation>falta el logotipo en el programa</translation>
    </message>
</context>
<context>
    <name>reports::ReportRun</name>
    <message>
        <source>Use Technical draw order?</source>
        <translation>¿Usar el orden de salida de la rutina técnica?</translation>
    </message>
    <message>
        <source>Unable to read the event &quot;%1&quot;; its report was not written.</source>
        <translation>No se puede leer la prueba &quot;%1&quot;; su informe no se escribió.</translation>
    </message>
    <message>
        <source>Unable to write %1: the PDF could not be made.</source>
        <translation>No se puede escribir %1: no se pudo crear el PDF.</translation>
    </message>
    <message>
        <source>Unable to write %1: the folder cannot be made.</source>
        <translation>No se puede escribir %1: no se puede crear la carpeta.</translation>
    </message>
    <message>
        <source>The report of &quot;%1&quot; could not be printed.</source>
        <translation>No se pudo imprimir el informe de &quot;%1&quot;.</translation>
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
        <translation>No hay inscripciones en el orden de salida: Añadir (Ctrl+A) bajo la lista, o clic derecho en la lista &gt; Añadir inscripción</translation>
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
