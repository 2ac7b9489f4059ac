/*
 * Holds the forty test questions in a compile-time table and hands out one entry by its display
 * number, from 1 to 40. Each entry carries the question text, three answer texts and the points
 * each answer adds. The session reads the texts when it shows a question and the points when it
 * scores one. Every entry gives points from 1 to 3. Entries 7, 10 and 40 give 1 whatever the
 * answer, and each of the other 37 holds 1, 2 and 3 in some order. A full run therefore scores
 * between 40 and 37 × 3 + 3 = 114, a range that reaches all three ratings.
 */
#include "banco_preguntas.h"

#include <array>
#include <stdexcept>
#include <string>

namespace {

// The forty entries in display order. Answers refer to other answers and to earlier entries,
// so neither the entries nor the answers within one may be reordered.
constexpr std::array<EntradaPregunta, NumeroPreguntas> BancoPreguntas{{
    {"1. ¿Para qué sirve el acelerador?", "Para Frenar.", "Para Pisarlo.", "No.", 1, 3, 2},
    {"2. Circula usted de noche con un camión de treinta y ocho toneladas cargado de sandías, con el depósito en "
     "reserva, la radio rota y un perro en la cabina, por una carretera comarcal mal iluminada, y se aproxima a un "
     "cruce de ocho direcciones sin semáforos al que llegan a la vez un autobús escolar, dos tractores, una "
     "procesión y un ciclista sin luces. ¿Qué hace usted?",
        "Paro en el arcén, me abrazo al volante y me echo a llorar un rato.",
        "Lanzo un grito de guerra por la ventanilla, subo el camión a la acera y me llevo por delante a todos los "
        "peatones que se crucen en mi camino.",
        "Sí.", 3, 2, 1},
    {"3. Conduce usted un vehículo de dimensiones especiales por una carretera de doble sentido con un solo carril "
     "en cada sentido, y observa que un turismo que le sigue desde hace varios "
     "kilómetros pretende adelantarle. ¿Cómo debe actuar?",
        "Le hago señas con el brazo para que adelante tranquilo y, cuando lo tengo justo al lado, doy un volantazo y "
        "lo mando al carril contrario para que se coma el camión que viene de frente.",
        "Pongo la música de la película del camión asesino y reproduzco la persecución escena por escena, con "
        "atropello final.",
        "Le hago parar muy educadamente, le pido que baje la ventanilla y le arreo al conductor con la llave inglesa.",
        2, 1, 3},
    {"4. Circulando cuesta abajo por una vía urbana a una velocidad excesiva, se queda usted sin frenos. ¿Qué es lo "
     "que debe hacer?",
        "Testamento.", "Intento atropellar al mayor número posible de peatones antes de parar.",
        "Disfruto del paseo y enseño el culo por la ventanilla.", 3, 1, 2},
    {"5. Circula usted por la autovía a la velocidad máxima permitida cuando le adelantan por la derecha dos "
     "cantantes de rumba famosos a bordo de un coche de la Edad de Piedra, que mueven con los pies, perseguidos "
     "de cerca por un platillo volante que emite luces de colores y una musiquilla muy pegadiza. ¿Qué hace usted?",
        "Llamo a Mulder y Scully.", "Tiro la droga por la ventanilla y me limpio la nariz.",
        "Acelero, que a una leyenda no la adelanta nadie.", 1, 2, 3},
    {"6. En el salpicadero de un sidecar, ¿para qué sirve el pirulímetro transversal situado junto al indicador "
     "de combustible?",
        "Más bien creo que no.", "Para freír huevos fritos.", "Queda bonito.", 3, 2, 1},
    {"7. Observa usted a un autoestopista que hace señas junto al carril izquierdo de una autopista de peaje. ¿Cómo "
     "debe actuar?",
        "Si está buena, paro y le ofrezco que se suba encima.", "Le atizo con una barra de acero al pasar a su lado.",
        "Lo atropello, doy marcha atrás para asegurarme, le vuelvo a pasar por encima y repito la operación hasta que "
        "me "
        "aburro.",
        1, 1, 1},
    {"8. Es usted testigo de un accidente de tráfico en el que hay heridos graves. ¿Qué hace?",
        "Me voy disimulando, como quien no ve nada.",
        "Me acerco a los heridos, les pincho con un palo y les robo la cartera.",
        "Los remato con la escopeta de caza, por pena, que no soporto verlos sufrir así.", 2, 1, 3},
    {"9. Un agente de la Guardia Civil le da el alto en un control rutinario, le somete a la prueba de alcoholemia y "
     "el resultado es positivo. ¿Cuáles son sus derechos en esa situación?",
        "Pedir otro postre y la cuenta, jefe.", "Vomitarle al agente en la cara.", "Contarle un chiste al agente.", 2,
        3, 1},
    {"10. ¿Es prudente conducir un vehículo bajo los efectos del alcohol?", "Sí.", "También.",
        "Siempre, en cualquier caso.", 1, 1, 1},
    {"11. Unos peatones se disponen a cruzar la calzada por un paso de peatones que no está regulado por semáforo. "
     "¿Cómo debe actuar usted?",
        "Espero a que estén todos en mitad del paso, cierro los ojos, piso el acelerador a fondo y me pongo a silbar "
        "una canción alegre.",
        "Lo mismo, pero con los ojos abiertos.",
        "Me subo a la acera, me llevo por delante a todo el que pillo y termino empotrado en el escaparate de una "
        "tienda.",
        3, 1, 2},
    {"12. Circula usted de noche por un puerto de montaña con curvas muy cerradas, placas de hielo en la calzada y "
     "una niebla tan espesa que apenas distingue el capó de su propio vehículo, mientras la temperatura exterior "
     "sigue bajando. ¿Cuál es la conducta más prudente en esas condiciones?",
        "Me hago unas trenzas, me pongo las gafas de sol, canto a pleno pulmón mis canciones favoritas y me quedo "
        "mirando fijamente el techo del coche hasta que pase la niebla.",
        "Paro en un área de descanso, me bebo media botella de ginebra para entrar en calor y sigo adelante.",
        "Paro en mitad de la carretera, apago todas las luces y espero tranquilamente a que alguien se me empotre por "
        "detrás, para reclamarle al seguro una buena indemnización por el latigazo cervical.",
        3, 2, 1},
    {"13. ¿Cuál es la carga máxima que puede transportar un vehículo de 3.501 kilogramos cuando su conductor ha "
     "obtenido el permiso de conducción hace menos de un año?",
        "¿Me puede repetir la pregunta?", "Depende de lo grande que sea el maletero.", "Esta me la sé.", 3, 1, 2},
    {"14. ¿Cuál es la tasa máxima de alcohol en sangre permitida para conducir un turismo?",
        "No pienso contestar a esa pregunta si no está delante mi abogado.", "¡Asturias, patria querida...! ¡Hip!",
        "¿Me van a multar por cuatro cañas de nada? ¡Esto es una vergüenza!", 2, 3, 1},
    {"15. ¿Qué significa esta señal?", "¿Cuál?", "¿Eh?", "¿Pero cuál???", 1, 2, 3},
    {"16. ¿Qué distancia de seguridad debe mantener respecto al vehículo que le precede cuando circula a 75 km/h "
     "por una carretera con tres carriles para cada sentido?",
        "Pues así, más o menos.", "Lo adelanto y me olvido de la distancia de seguridad.",
        "Me pego a su parachoques, le doy un par de golpecitos cariñosos y, en cuanto aparece el primer barranco, lo "
        "empujo hasta que se despeñe.",
        1, 3, 2},
    {"17. ¿Cuál es la velocidad máxima permitida en una carretera de 6,5 metros de ancho que no dispone de arcén?",
        "¿Hay radares?", "¿`Me la suda´ se escribe con hache o sin hache?", "Sin H.", 1, 3, 2},
    {"18. ¿Puede usted encender un cigarrillo mientras conduce o debe detener el vehículo antes?", "Yo no fumo.",
        "¿Y se puede fumar durante el examen, o me espero al final?", "Yo tampoco fumo.", 2, 1, 3},
    {"19. Circulando por una autopista sufre usted un pinchazo en una de las ruedas. ¿Qué debe hacer?",
        "Paro en el arcén y suelto por la boca todos los tacos que sé.",
        "Paso del tema y sigo circulando como si no pasara nada.",
        "Hago señas a otro conductor para que pare, le arreo con el gato en la cabeza cuando se baja y me llevo su "
        "coche, que seguro que no está pinchado.",
        3, 1, 2},
    {"20. Llega usted a una intersección sin señalizar en la que confluyen tres calles. Por su derecha se aproxima un "
     "ciclomotor que transporta una bombona de butano, por su izquierda un coche de la policía local con las sirenas "
     "y las luces encendidas, y de frente un turismo que ya ha iniciado la maniobra de giro. Con todo ello, ¿quién "
     "tiene prioridad de paso?",
        "Yo, siempre yo.", "¡Ay, madre mía de mi vida!", "¿Me lo podría hacer en un dibujito, porfa?", 1, 2, 3},
    {"21. ¿Cómo debe actuar usted ante un semáforo que se encuentra en ámbar?", "¡Gas a fondo, coño!",
        "Yo no hablo de política.",
        "Me da igual el color del semáforo: verde, ámbar, rojo o fucsia, yo sigo a la misma velocidad y que se "
        "aparten.",
        3, 2, 1},
    {"22. ¿Qué animales de compañía puede transportar en un turismo sin necesidad de una autorización especial?",
        "Mi suegra.", "Las pulgas de los asientos y las cucarachas de las alfombrillas.",
        "¡Le voy a denunciar a los ecologistas, eh!", 3, 1, 2},
    {"23. Durante un viaje largo por carretera empieza a sentir fuertes dolores de cabeza que le impiden "
     "concentrarse en la conducción. ¿Qué debe hacer?",
        "Me pego un tiro y cobro el seguro.", "Le pego un tiro a mi acompañante y cobro yo el seguro de vida.",
        "Me meto otra raya.", 2, 1, 3},
    {"24. ¿Cuántas luces diferentes debe llevar obligatoriamente un turismo normal?", "Siete.", "Más... o menos.",
        "Tu padre.", 2, 1, 3},
    {"25. ¿Qué significa esta señal?", "¿Ya estamos otra vez igual?", "Lo mismo que la de antes: ni idea.",
        "¿Pero cuál, leches???", 2, 3, 1},
    {"26. Los vehículos de urgencias que circulan con las señales luminosas y acústicas encendidas, ¿tienen "
     "prioridad de paso?",
        "Ahora sí, ahora no, ahora sí, ahora no...", "No, van así por diversión.",
        "¿Y qué sirena llevan, la de ni-no-ni-no o la de uuuh-uuuh? Porque depende mucho de eso.", 3, 1, 2},
    {"27. ¿Es obligatorio llevar siempre una rudea de repuesto?", "Pues no lo sé.",
        "Sí... no... pues yo tampoco lo sé, eh.", "Se dice `rueda´, no `rudea´.", 3, 2, 1},
    {"28. Un agente le detiene por circular a una velocidad superior a la permitida y le solicita que le muestre la "
     "documentación del vehículo y su permiso de conducción. ¿Qué documentación le entrega usted al agente?",
        "Un billete de cincuenta en un sobre muy discreto.", "Me hago el guiri que no entiende nada: ¿documentación?",
        "Piso el acelerador a fondo y me largo.", 3, 2, 1},
    {"29. ¿Qué significa esta señal?", "¡Tonto, bobo, memo, cenutrio, zoquete, botarate y melón!",
        "Me está usted empezando a tocar las narices.",
        "¡No lo sé! ¡Deje ya de preguntarme por la dichosa señal, por favor!", 1, 2, 3},
    {"30. Conduciendo de noche empieza a sentir sueño y le pesan los párpados. ¿Cómo reacciona?",
        "Me echo una cabezadita al volante y confío en que la carretera siga la dirección hacia la que apunta el "
        "volante, que para eso es recta.",
        "Paro en el primer hotel de carretera que tenga luces de neón rojas y una chica en la puerta, y me quedo allí "
        "descansando hasta el día siguiente a la hora de comer.",
        "Me tomo cinco chupitos de orujo y sigo como nuevo.", 3, 1, 2},
    {"31. ¿Qué alumbrado es obligatorio llevar encendido en un túnel de longitud no superior a 50 metros?", "Todo.",
        "Ninguno.", "Las dos respuestas son correctas.", 3, 2, 1},
    {"32. ¿Cuál es la cilindrada máxima de la motocicleta que puede conducir el titular de un permiso de conducción "
     "de la clase B-1?",
        "¿Dos cubiteras llenas?", "Pi, es decir, 3,141592.", "No.", 3, 2, 1},
    {"33. Si su vehículo dispone de espejo retrovisor exterior izquierdo y de espejo retrovisor interior, ¿está "
     "usted obligado a instalar también un espejo retrovisor exterior en el lado derecho?",
        "No, si soy tuerto de ese ojo, claro está.",
        "No, con el espejito del maquillaje de mi mujer, que lo saca en cada semáforo, tenemos más que suficiente.",
        "Sí, pero no sé por qué.", 3, 1, 2},
    {"34. ¿Cuándo debe ceder el paso a quien viene por la izquierda?",
        "Solo si el conductor que viene por la izquierda es más grande que yo y tiene pinta de poder darme una paliza.",
        "¿La izquierda es la mano del reloj o la otra?",
        "Si no viene nadie, a mí me da exactamente igual por dónde sea.", 2, 3, 1},
    {"35. ¿Qué indican las marcas viales de color amarillo en forma de cuadrícula pintadas sobre la calzada de una "
     "intersección situada en el casco urbano de una población?",
        "Que se está celebrando un campeonato de ajedrez en el pueblo, obviamente.",
        "¿El casco es integral o de los que tienen visera?", "¿Me lo dice o me lo cuenta?", 3, 1, 2},
    {"36. Circula usted por el carril izquierdo de una autopista y un vehículo que se incorpora desde un carril de "
     "aceleración pretende entrar en la calzada. ¿Está obligado a facilitarle la incorporación?",
        "Ni de coña.", "Hago como que le dejo pasar y, cuando ya está entrando, lo echo al arcén de un empujón.",
        "¿Es esto una pregunta con trampa, eh?", 2, 3, 1},
    {"37. ¿Qué elementos debe contener obligatoriamente un botiquín de primeros auxilios?", "Marihuana, y mucha.",
        "El maletín de médico de juguete de mi hijo trae de todo.", "¿Un botiquín? ¿Me está vacilando?", 1, 3, 2},
    {"38. ¿Puede circular un tractor por una autopista?", "Mientras no lo vea nadie, sí.",
        "Sí, si es una autopista para tractores.", "Depende. ¿El tractor quiere circular por la autopista?", 3, 2, 1},
    {"39. ¿De qué color deben ser las luces de emergencia de un vehículo?", "Como de un rosa clarito, ¿no?",
        "En una emergencia nadie se para a pensar en los colores, bastante tiene uno con lo suyo.",
        "¿Ya no hay más preguntas de señales invisibles?", 3, 1, 2},
    {"40. ¿Cuántas veces se ha presentado usted a este examen teórico?", "Desde que se inventó el primer coche, o así.",
        "Y las que me quedan por suspender, por culpa de usted, imbécil.",
        "¿Conducir? ¡Yo pensaba que esto era el examen de selectividad para entrar en la universidad!", 1, 1, 1},
}};

} // namespace

// Returns a reference into a table with static storage, so the reference stays valid for the whole
// run. Callers read the entry's fields through it and copy nothing.
const EntradaPregunta& Entrada(int k)
{
    // A number outside the range throws rather than indexing past the table. For example, 0 or 41
    // throws std::out_of_range, whose message names the number. The error-text functions show
    // std::out_of_range as the subscript-out-of-range words.
    if (k < 1 || k > NumeroPreguntas)
        throw std::out_of_range("no hay pregunta número " + std::to_string(k));
    // Display numbers start at 1 and array positions at 0, so question 1 is element 0 and question
    // 40 is element 39. The check above guarantees that k - 1 is never negative when it is cast to
    // size_t.
    return BancoPreguntas[static_cast<std::size_t>(k - 1)];
}
