left Mayor = MC
right Hoot = Site3StaffB

[Site3StaffBLv1]
Hoot: Good evening. I say "evening" in the broad sense, which includes morning. | 좋은 저녁일세. 여기서 저녁이란 아침을 포함한 넓은 의미라네.
Mayor: Professor, the job is picking up coins. Aren't you overqualified? | 박사님, 동전 줍는 일인데 학력이 너무 높지 않으세요?
Hoot: It is fieldwork. I am writing "A Brief Note on Value". | 현장 연구일세. "가치에 관한 짧은 소고"를 집필 중이거든.
Mayor: How brief? | 얼마나 짧은데요?
Hoot: Nine thousand pages. I have nearly finished the title. | 구천 쪽. 제목은 거의 다 썼네.
Mayor: Then you're hired. Any questions? | 그럼 채용할게요. 질문 있으세요?
Hoot: More of a comment, in six parts. Do sit down. | 질문이라기보단 여섯 가지 논평일세. 앉게나.

[Site3StaffBLv4]
Hoot: A puzzle, Mayor. Why is a coin worth a coin? | 문제를 내지. 동전은 어째서 동전만큼의 가치가 있는가?
? Because it buys a bun. | 빵을 살 수 있으니까요.
? Because it's shiny. | 반짝거리니까요.
Hoot: A common error. See my footnote four hundred, and its footnote. | 흔한 오류일세. 각주 사백 번과 그 각주의 각주를 보게.
Mayor: Your footnotes have footnotes? | 각주에 또 각주가 있어요?
Hoot: To the ninth generation. I lost a student down there once. | 구 대까지 내려가지. 거기서 조교 하나를 잃은 적도 있네.
Mayor: When will the book be done? | 책은 언제 끝나요?
Hoot: When no one can possibly object to any of it. | 그 누구도 반박할 수 없게 되었을 때.
Mayor: That may take a while. | 꽤 오래 걸리겠네요.
Hoot: Define "while". No, I had better. That is another chapter. | "오래"를 정의하게. 아니, 내가 하지. 한 장이 또 늘었군.

[Site3StaffBLv7]
Hoot: Calamity. I have found a button among the takings. | 큰일일세. 수금한 돈에서 단추가 나왔네.
Mayor: We can spare one coin. | 한 닢쯤은 괜찮아요.
Hoot: You misunderstand. A piglet gave it to me. For my trouble, she said. | 그게 아닐세. 아기 돼지가 수고한다며 내게 준 걸세.
Hoot: It is worth nothing. I have proved it, three ways. | 가치는 영일세. 세 가지 방법으로 증명했네.
Mayor: I'll give you a hundred coins for it. | 제가 백 닢에 살게요.
Hoot: Certainly not! There! You see? Why did I say that? | 어림없네! 이것 보게! 내가 왜 이러는 건가?
? Because it was her best button. | 그 애가 제일 아끼던 단추니까요.
? Because she meant it. | 마음이 담겼으니까요.
Hoot: That is not in the literature. | 그런 건 문헌에 없네.
Hoot: Thirty years of theory, undone by haberdashery. My head is spinning. | 삼십 년 이론이 단추 하나에 무너지다니. 머리가 도는군.
Mayor: It really is. You're facing backwards. | 정말 돌아갔어요. 지금 뒤를 보고 계세요.

[Site3StaffBLv10]
Hoot: It is finished. I have made some cuts. | 탈고했네. 조금 덜어 냈지.
Mayor: Where's the rest? This is a postcard. | 나머지는요? 이건 엽서인데요.
Hoot: Insulating the loft. Read it out, please. I shall look the other way. | 다락 단열재로 썼네. 읽어 주게. 난 뒤를 보고 있겠네.
Mayor: "A thing is worth who gave it to you." | "물건의 값은, 그것을 준 이다."
Hoot: The grammar is open to attack. So is the logic. Anybody might object. | 문법도 논리도 허점투성이지. 누구든 반박할 수 있네.
? Does that frighten you? | 그래서 겁나세요?
? I have no objection. | 저는 이의 없어요.
Hoot: Let them come. I find I would rather be read than be right. | 얼마든지 오라지. 옳기보다는 읽히고 싶어졌다네.
Mayor: There's a tiny number one at the end. | 끝에 조그맣게 1이라고 붙어 있어요.
Hoot: I allowed myself a single footnote. Overleaf. | 각주는 딱 하나만 달았네. 뒷면일세.
Mayor: "For example, a job picking up coins. See the Mayor." | "예: 동전 줍는 일자리. 촌장을 참조할 것."
Hoot: That is the only copy. It is for you. What would you say it is worth? | 한 부뿐인 초판을 자네에게 주지. 값이 얼마나 되겠나?
Mayor: One whole professor. I'll never sell. | 박사님 한 분만큼이요. 절대 안 팔아요.
