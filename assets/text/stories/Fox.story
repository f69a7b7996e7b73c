left Mayor = MC
right Rue = Fox

[FoxLv1]
Rue: Say nothing! Gold sash, inky paws, a key to every door. You are a burglar. | 잠깐! 금빛 띠, 잉크 묻은 손, 열쇠 꾸러미. 자네는 도둑이로군.
Mayor: I'm the mayor. | 촌장인데요.
Rue: My second guess. Inspector Rue, of two hundred cases. | 두 번째 추리가 그거였지. 사건 이백 건의 탐정, 여울이다.
Mayor: You've solved two hundred cases? | 이백 건이나 해결하셨어요?
Rue: I said "of". Something is afoot here, and it is always in the third store. | 해결했다곤 안 했다. 수상하군. 단서는 늘 세 번째 가게에 있지.
Rue: Don't leave town. | 당분간 마을을 떠나지 말도록.

[FoxLv4]
Rue: A crime at last! My magnifying glass has been stolen! | 드디어 사건이다! 내 돋보기가 도난당했어!
Mayor: Inspector... | 탐정님...
Rue: Do not interrupt. I have searched the scene minutely. | 말 끊지 말게. 현장은 샅샅이 살폈다.
Mayor: What did you search it with? | 뭐로 살피셨는데요?
Rue: Irrelevant. Observe these prints. A fox, about my size, going round in circles. | 중요치 않아. 이 발자국을 보게. 나만 한 여우가 맴돌고 있어.
Rue: And each time I go round, there are more. He has accomplices! | 한 바퀴 돌 때마다 늘어나는군. 공범이 있다!
? Look in your right paw. | 오른손을 한번 보세요.
? Why is one of your eyes so big? | 한쪽 눈이 왜 그렇게 커 보이죠?
Rue: Great heavens. He has planted it on me. | 이럴 수가. 놈이 내 손에 쥐여 놓고 갔군.
Mayor: So the case is closed? | 그럼 사건 종결인가요?
Rue: With the fiend still at large? Never. File it with the others. | 범인이 활보하는데? 천만에. 미제 사건에 넣어 두게.
Mayor: Two hundred and one. | 이백한 건째네요.
Rue: You have a head for detail. I shall make you my assistant, burglar. | 꼼꼼하군. 자네를 조수로 삼겠네, 도둑 군.

[FoxLv7]
Rue: Take my cape, assistant. Give it to someone with a brain. | 망토를 가져가게, 조수. 머리 좋은 자에게 넘겨주게.
Mayor: What has happened? | 무슨 일 있었어요?
Rue: The Affair of the Vanishing Snowman. I had nine suspects. | 눈사람 실종 사건. 용의자가 아홉이었지.
Rue: A child of four said, "It was the sun." And it all fitted. | 네 살짜리가 "해님이 그랬어" 하더군. 앞뒤가 다 맞았어.
? Anyone might have missed that. | 누구라도 놓칠 수 있어요.
? The sun had a good alibi. | 해님 알리바이가 워낙 좋았죠.
Rue: I notice everything, you know. I simply add it up wrong. | 난 뭐든 다 본다네. 합치기만 하면 틀려서 그렇지.
Mayor: What have you noticed today? Don't add it up. | 오늘은 뭘 보셨어요? 합치지 말고 말해 봐요.
Rue: The bear sighs at the freezer. The cat leaves last. You skipped lunch again. | 곰은 냉동고 앞에서 한숨. 고양이는 맨 늦게 귀가. 자넨 또 굶었고.
Mayor: Nobody else saw any of that. | 그걸 알아챈 건 탐정님뿐이에요.
Rue: Trifles. Although... there is also the bun. | 사소한 것들이지. 다만... 빵 문제도 있군.
Rue: Whenever a case goes badly, a warm bun appears on my step. There was one today. | 사건을 망친 날마다 문 앞에 따끈한 빵이 있어. 오늘도 그랬지.
Mayor: Goodness. How mysterious. Somebody ought to look into it. | 세상에. 정말 수상하네요. 누가 조사해 봐야겠는데요.
Rue: ...Give me back that cape. | ...망토 이리 내게.

[FoxLv10]
Rue: You will be wondering why I have gathered you all here. | 여러분을 왜 한자리에 모았는지 궁금하겠지.
Mayor: There's only me. | 저 혼자인데요.
Rue: The Case of the Comforting Bun. Clue one: ink on the paper bag. | 위로의 빵 사건. 첫째 단서, 봉투에 묻은 잉크.
Rue: Clue two: a gold thread on my gate, as from a sash. | 둘째 단서, 우리 집 대문에 걸린 금실. 어깨띠에서 빠진 것이지.
Rue: Clue three: the buns come on the very days that you go without lunch. | 셋째 단서, 빵이 오는 날은 자네가 점심을 거른 날과 같다.
Mayor: And what does it add up to? | 다 합치면 뭐가 나오나요?
Rue: A gold-plated squid, obviously, who... No. Wait. Slowly, Rue. | 당연히 금띠 두른 오징어가... 아니. 잠깐. 천천히, 여울.
Rue: It was your lunch. It was you. | 그 빵은 자네 점심이었어. 자네였군.
? It's a fair cop. | 순순히 자백할게요.
? You've got me, Inspector. | 들켰네요, 탐정님.
Rue: I'm right? I'm really right? But I lack a motive. What could you possibly gain? | 정말? 맞혔다고? 하지만 동기가 없어. 자네가 얻는 게 뭐지?
Mayor: You can get this one too. | 그것도 맞힐 수 있을 거예요.
Rue: The culprit is... fond of me. | 범인은... 나를 아낀다.
Mayor: Case closed. | 사건 종결이에요.
Rue: One out of two hundred and three! I sentence you to lunch. Daily. With me. | 이백삼 건 중 첫 해결! 매일 나와 점심 먹을 것을 선고한다.
Mayor & Rue: Half a bun each. | 빵은 반씩.
